#include "Events.h"

#include <exception>

#include "TApplication.h"

void TClickable::Click(TObject* sender) {
  if (!OnClick) return;
  try {
    OnClick(sender);
  } catch (const std::exception& failure) {
    Application->HandleException(failure);
  }
}
