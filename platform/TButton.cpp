#include "TButton.h"

#include <QKeyEvent>

TButton::TButton(QWidget* parent, const char* name, std::string_view caption, Bounds bounds,
                 const FontSpec& font)
    : QPushButton(Caption(caption), parent) {
  setAutoDefault(false);
  setFocusPolicy(Qt::StrongFocus);
  PlaceControl(this, name, bounds, &font);
  connect(this, &QPushButton::clicked, this, &TButton::Pressed);
}

void TButton::Pressed() { Click(this); }

QChar TButton::Mnemonic() const {
  const QString caption = text();
  const auto amp = caption.indexOf(QLatin1Char('&'));
  return (amp >= 0 && amp + 1 < caption.size()) ? caption.at(amp + 1).toLower() : QChar();
}

void TButton::keyPressEvent(QKeyEvent* event) {
  std::vector<TButton*> buttons;
  for (QObject* child : parentWidget()->children())
    if (auto* button = dynamic_cast<TButton*>(child); button && button->isEnabled())
      buttons.push_back(button);

  const int key = event->key();
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    click();
    return;
  }
  if (const int step = ArrowStep(key)) {
    if (TButton* next = StepAmong(buttons, this, step)) next->setFocus(Qt::TabFocusReason);
    return;
  }
  const QString typed = event->text().toLower();
  if (typed.size() == 1 && !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)))
    for (TButton* button : buttons)
      if (button->Mnemonic() == typed.at(0)) {
        button->setFocus(Qt::ShortcutFocusReason);
        button->click();
        return;
      }
  QPushButton::keyPressEvent(event);
}
