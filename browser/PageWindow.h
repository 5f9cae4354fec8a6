// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <string_view>

// What LoadFile needs of the window: its vowel buttons and its display. None of these runs a
// handler of the program.
class PageWindow {
 public:
  virtual ~PageWindow() = default;
  virtual void UncheckVowelButton(std::size_t row) = 0;  // a row of kVowelSounds
  virtual void ClearDisplay() = 0;
  // Display text: bytes of the ANSI character set, lines ended by CR LF.
  virtual void SetDisplayText(std::string_view text) = 0;
};
