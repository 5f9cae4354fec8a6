// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

#include "TLabel.h"

#include <QEvent>

// Builds a plain-text label that ends up as large as its text needs: adjustSize runs last, once
// both text and font are set.
TLabel::TLabel(QWidget* parent, const char* name, std::string_view caption, Bounds bounds,
               const FontSpec* font)
    : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setWordWrap(false);
  setFocusPolicy(Qt::NoFocus);
  setText(Caption(caption));
  PlaceControl(this, name, bounds, font);
  adjustSize();
}

void TLabel::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  // Another font changes the text's extent, so the size is taken again.
  if (event->type() == QEvent::FontChange) adjustSize();
}
