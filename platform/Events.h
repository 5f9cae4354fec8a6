#pragma once

#include <QObject>
#include <functional>

using TObject = QObject;
// A handler: takes the control that raised the event and returns nothing.
using TNotifyEvent = std::function<void(TObject* Sender)>;

// A control with a click action.
class TClickable {
 public:
  virtual ~TClickable() = default;
  TNotifyEvent OnClick;

 protected:
  // Runs OnClick the way the message dispatch does: a failure never reaches Qt; it goes to the
  // application's error box.
  void Click(TObject* sender);
};

// Binds a form's handler methods to its controls by the controls' names.
template <class Form>
struct HandlerBinding {
  const char* control;
  void (Form::*handler)(TObject* Sender);
};

template <class Form, std::size_t N>
void BindHandlers(Form* form, const HandlerBinding<Form> (&table)[N]) {
  for (const auto& row : table) {
    auto* control = dynamic_cast<TClickable*>(form->template findChild<QObject*>(row.control));
    Q_ASSERT_X(control, "BindHandlers", row.control);
    control->OnClick = [form, handler = row.handler](TObject* sender) { (form->*handler)(sender); };
  }
}
