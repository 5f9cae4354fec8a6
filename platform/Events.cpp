// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

#include "Events.h"

#include <QtGlobal>
#include <exception>

#include "TApplication.h"

// The handler has finished when this returns, so a caller may pass a lambda that captures its
// locals by reference, as Click does.
void Dispatch(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& failure) {
    Application->HandleException(failure);
  }
}

void TClickable::Click(TObject* sender) {
  if (OnClick) Dispatch([&] { OnClick(sender); });
}

void MissingHandlerControl(const QObject* form, std::string_view control) {
  // A string_view need not end in a null, so its length goes in as the precision.
  qFatal("%s has no control \"%.*s\" with a click action for its handler",
         qPrintable(form->objectName()), static_cast<int>(control.size()), control.data());
}
