#pragma once

#include <QWidget>
#include <string_view>

#include "Ansi.h"
#include "Fonts.h"
#include "TForm.h"

// A control's place in its parent's client area, in design pixels.
struct Bounds {
  int left, top, width, height;
};

// What every control of a layout gets: its layout name as its object name, its place, and its
// own font when it has one (else its parent's).
inline void PlaceControl(QWidget* control, const char* name, Bounds bounds,
                         const FontSpec* font = nullptr) {
  control->setObjectName(QString::fromLatin1(name));
  control->setGeometry(bounds.left, bounds.top, bounds.width, bounds.height);
  if (font) control->setFont(Fonts::Make(*font, ScreenPixelsPerInch()));
}

inline QString Caption(std::string_view text) { return AnsiToQString(text); }
