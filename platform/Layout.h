// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QWidget>
#include <algorithm>
#include <string_view>
#include <vector>

#include "Ansi.h"
#include "Fonts.h"

// A control's place in its parent's client area, in design pixels.
struct Bounds {
  int left, top, width, height;
};

// What every control of a layout gets: its layout name as its object name, its place, and its
// own font when it has one (else its parent's). Places and own fonts are as designed, for 96
// pixels per inch; the form scales them all at once when its font measures otherwise.
inline void PlaceControl(QWidget* control, const char* name, Bounds bounds,
                         const FontSpec* font = nullptr) {
  control->setObjectName(QString::fromLatin1(name));
  control->setGeometry(bounds.left, bounds.top, bounds.width, bounds.height);
  if (font) control->setFont(Fonts::Make(*font, Fonts::kDesignPixelsPerInch));
}

inline QString Caption(std::string_view text) { return AnsiToQString(text); }

// +1 for Right and Down, -1 for Left and Up, 0 for any other key: how dialogs step with arrows.
inline int ArrowStep(int key) {
  if (key == Qt::Key_Right || key == Qt::Key_Down) return 1;
  if (key == Qt::Key_Left || key == Qt::Key_Up) return -1;
  return 0;
}

// The control `step` places on from `from` in `controls`, wrapping at the ends; null when
// `from` is not among them.
template <class Control>
Control* StepAmong(const std::vector<Control*>& controls, const QWidget* from, int step) {
  const auto here = std::find(controls.begin(), controls.end(), from);
  if (here == controls.end()) return nullptr;
  const auto count = static_cast<std::ptrdiff_t>(controls.size());
  return controls[static_cast<std::size_t>(((here - controls.begin()) + step + count) % count)];
}
