// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QPointer>
#include <cstddef>
#include <string>

#include "FindWord.h"
#include "TFindDialog.h"

class TRhymesForm;

// The main window's Find a Word: the dialog, made once and kept with what was typed, and the
// way from a found place to its list in the display.
class Finder {
 public:
  explicit Finder(TRhymesForm& form) : form_(form) {}
  Finder(const Finder&) = delete;
  Finder& operator=(const Finder&) = delete;

  void Open();
  // The dialog once it has been opened; for tests.
  TFindDialog* Dialog() const { return dialog_; }

 private:
  void Find(const std::string& typed);
  void Choose(std::size_t choice);
  // Shows the place's list as its buttons would, then its group and the word.
  void GoTo(const FoundPlace& place);

  TRhymesForm& form_;
  QPointer<TFindDialog> dialog_;
  FindResult shown_;  // the result whose places or suggestions the dialog lists
};
