// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

#include "TButton.h"

#include <QKeyEvent>

TButton::TButton(QWidget* parent, const char* name, std::string_view caption, Bounds bounds,
                 const FontSpec& font)
    : QPushButton(Caption(caption), parent) {
  // Keeps a dialog from making this its default button when it takes the focus; Enter is handled
  // in keyPressEvent.
  setAutoDefault(false);
  setFocusPolicy(Qt::StrongFocus);
  PlaceControl(this, name, bounds, &font);
  // Mouse, keyboard and click() all end in this signal, so Click runs from one place.
  connect(this, &QPushButton::clicked, this, &TButton::Pressed);
}

void TButton::Pressed() { Click(this); }

QChar TButton::Mnemonic() const {
  const QString caption = text();
  const auto amp = caption.indexOf(QLatin1Char('&'));
  // "&Yes" gives 'y'; without an ampersand, or with one at the very end, the result is a null
  // QChar.
  return (amp >= 0 && amp + 1 < caption.size()) ? caption.at(amp + 1).toLower() : QChar();
}

namespace {
// The enabled buttons beside `button`, itself included, in the order they were made.
std::vector<TButton*> EnabledButtonsBeside(const TButton* button) {
  // Only direct children of the same parent count, so the button must have a parent.
  std::vector<TButton*> buttons;
  for (TButton* sibling :
       button->parentWidget()->findChildren<TButton*>(Qt::FindDirectChildrenOnly))
    if (sibling->isEnabled()) buttons.push_back(sibling);
  return buttons;
}
}  // namespace

void TButton::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    click();
    return;
  }
  // With three buttons, Right on the last goes to (2 + 1 + 3) % 3 = 0, the first. An arrow key
  // ends here even when the focus stays put.
  if (const int step = ArrowStep(key)) {
    if (TButton* next = StepAmong(EnabledButtonsBeside(this), this, step))
      next->setFocus(Qt::TabFocusReason);
    return;
  }
  const QString typed = event->text().toLower();
  // Letters with Control or Meta are left to the base class. If two buttons share a letter, the
  // first made wins.
  if (typed.size() == 1 && !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)))
    for (TButton* button : EnabledButtonsBeside(this))
      if (button->Mnemonic() == typed.at(0)) {
        button->setFocus(Qt::ShortcutFocusReason);
        button->click();
        return;
      }
  QPushButton::keyPressEvent(event);
}
