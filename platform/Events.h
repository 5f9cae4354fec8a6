// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <functional>
#include <string_view>

using TObject = QObject;
// A handler: takes the control that raised the event and returns nothing.
using TNotifyEvent = std::function<void(TObject* Sender)>;

// Runs a handler the way the message dispatch does: a failure never reaches Qt; it goes to the
// application's error box.
void Dispatch(const std::function<void()>& handler);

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
// So that qobject_cast finds the click action of any control that has one.
#define TClickable_iid "org.versewell.TClickable"
Q_DECLARE_INTERFACE(TClickable, TClickable_iid)

// Ends the program with a message naming the control: a handler table names a control the form
// does not have, or one without a click action. A typo there must never run, in any build.
[[noreturn]] void MissingHandlerControl(const QObject* form, std::string_view control);

// Binds a form's handler methods to its controls by the controls' names.
template <class Form>
struct HandlerBinding {
  const char* control;
  void (Form::*handler)(TObject* Sender);
};

template <class Form, std::size_t N>
void BindHandlers(Form* form, const HandlerBinding<Form> (&table)[N]) {
  for (const auto& row : table) {
    auto* control = qobject_cast<TClickable*>(form->template findChild<QObject*>(row.control));
    if (!control) MissingHandlerControl(form, row.control);
    control->OnClick = [form, handler = row.handler](TObject* sender) { (form->*handler)(sender); };
  }
}
