// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QPushButton>

#include "Events.h"
#include "Layout.h"

// A push button as on a dialog: Enter or Space presses it when it has the focus; the arrow keys
// move the focus to the next or previous button, wrapping; the letter after "&" in any button's
// caption presses that button, typed alone or with Alt, in either case.
class TButton : public QPushButton, public TClickable {
  Q_OBJECT
  Q_INTERFACES(TClickable)

 public:
  TButton(QWidget* parent, const char* name, std::string_view caption, Bounds bounds,
          const FontSpec& font);

  // The caption's mnemonic letter in lower case, or 0.
  QChar Mnemonic() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Pressed();
};
