// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <string>
#include <vector>

#include "PageWindow.h"
#include "Selection.h"
#include "Tables.h"

// The window as the browser logic sees it, with its two radio groups: a click on an unchecked
// button checks it, unchecks the rest of its group and runs the event rule; a click on a
// checked one runs nothing.
class FakeWindow : public PageWindow {
 public:
  static constexpr const char* kInstructions = "INSTRUCTIONS";

  FakeWindow() {
    vowelChecked[kAy] = true;
    rhymeChecked[kSingle] = true;
  }

  void UncheckVowelButton(std::size_t row) override { vowelChecked.at(row) = false; }
  void ClearDisplay() override { display.clear(); }
  void SetDisplayText(std::string_view text) override { display = text; }

  void ClickVowel(std::size_t row) {
    if (vowelChecked[row]) return;
    vowelChecked.fill(false);
    vowelChecked[row] = true;
    Rimescrn::VowelChosen(row, *this);
  }
  void ClickRhymeType(std::size_t row) {
    if (rhymeChecked[row]) return;
    rhymeChecked.fill(false);
    rhymeChecked[row] = true;
    Rimescrn::RhymeTypeChosen(row, *this);
  }
  void ChooseHelp(std::size_t row) { Rimescrn::HelpPageChosen(row, *this); }

  int CheckedVowel() const {
    for (std::size_t i = 0; i < vowelChecked.size(); ++i)
      if (vowelChecked[i]) return static_cast<int>(i);
    return -1;
  }

  std::array<bool, 15> vowelChecked{};
  std::array<bool, 3> rhymeChecked{};
  std::string display = kInstructions;
};
