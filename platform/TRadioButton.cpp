// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

#include "TRadioButton.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPainter>

namespace {

// Screen readers must hear a radio button: Qt reports a checkable button outside an exclusive
// group as a check box. Made for every radio button, since Qt asks while the button is still
// being built.
class RadioButtonAccessible : public QAccessibleWidget {
 public:
  explicit RadioButtonAccessible(QRadioButton* button)
      : QAccessibleWidget(button, QAccessible::RadioButton) {}
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return Button()->text();
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.checkable = true;
    s.checked = Button()->isChecked();
    return s;
  }
  QStringList actionNames() const override {
    return QStringList(pressAction()) + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    if (action == pressAction())
      Button()->click();
    else
      QAccessibleWidget::doAction(action);
  }

 private:
  QRadioButton* Button() const { return static_cast<QRadioButton*>(widget()); }
};

QAccessibleInterface* AccessibleFor(const QString& className, QObject* object) {
  if (className != QLatin1String("QRadioButton")) return nullptr;
  return new RadioButtonAccessible(static_cast<QRadioButton*>(object));
}

}  // namespace

void InstallRadioButtonAccessibility() { QAccessible::installFactory(AccessibleFor); }

TRadioButton::TRadioButton(QWidget* parent, const char* name, std::string_view caption,
                           Bounds bounds, const FontSpec& font)
    : QRadioButton(Caption(caption), parent) {
  setAutoExclusive(false);
  // Paints its own background, so a click does not repaint the whole group box behind it.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setLayoutDirection(Qt::RightToLeft);
  SetTabStop(false);
  PlaceControl(this, name, bounds, &font);
}

void TRadioButton::SetTabStop(bool tabStop) {
  setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
}

void TRadioButton::SetChecked(bool checked) {
  if (checked == isChecked()) return;
  setChecked(checked);
  SetTabStop(checked);
  if (!checked) return;
  for (TRadioButton* other :
       parentWidget()->findChildren<TRadioButton*>(Qt::FindDirectChildrenOnly))
    if (other != this) other->SetChecked(false);
  Click(this);
}

// Qt's click on a checkable button ends here: checking is all a click may do.
void TRadioButton::nextCheckState() { SetChecked(true); }

void TRadioButton::keyPressEvent(QKeyEvent* event) {
  const int step = ArrowStep(event->key());
  if (step == 0) {
    QRadioButton::keyPressEvent(event);
    return;
  }
  // The group's focusable controls in tab order, which is the order they were made in.
  std::vector<QWidget*> controls;
  for (QWidget* w : parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (w->focusPolicy() != Qt::NoFocus) controls.push_back(w);
  QWidget* next = StepAmong(controls, this, step);
  if (!next) return;
  next->setFocus(Qt::OtherFocusReason);
  if (auto* button = qobject_cast<TRadioButton*>(next)) button->SetChecked(true);
}

// The background is the group's, whatever palette a desktop theme gives radio buttons.
void TRadioButton::paintEvent(QPaintEvent* event) {
  const QWidget* under = parentWidget();
  while (under && !under->autoFillBackground() && !under->isWindow()) under = under->parentWidget();
  if (under) {
    QPainter painter(this);
    painter.fillRect(rect(), under->palette().brush(under->backgroundRole()));
  }
  QRadioButton::paintEvent(event);
}
