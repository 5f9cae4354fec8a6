#include "TGroupBox.h"

TGroupBox::TGroupBox(QWidget* parent, const char* name, std::string_view caption, Bounds bounds,
                     const FontSpec& font)
    : QGroupBox(Caption(caption), parent) {
  setFocusPolicy(Qt::NoFocus);
  // The caption sits in the frame's top edge, as on the old dialogs, so the controls' designed
  // tops fall inside the frame.
  setStyleSheet(QStringLiteral(
      "QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: 7px; }"
      "QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 2px; }"));
  PlaceControl(this, name, bounds, &font);
}
