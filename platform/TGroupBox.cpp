// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

#include "TGroupBox.h"

// Builds a captioned frame that takes no focus itself, then leaves name, place and font to
// PlaceControl.
TGroupBox::TGroupBox(QWidget* parent, const char* name, std::string_view caption, Bounds bounds,
                     const FontSpec& font)
    : QGroupBox(Caption(caption), parent) {
  setFocusPolicy(Qt::NoFocus);
  PlaceControl(this, name, bounds, &font);
}
