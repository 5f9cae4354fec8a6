// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cctype>
#include <string>
#include <string_view>

// A parameterised case's name from its description: letters and digits kept, case and all,
// everything else a word break.
inline std::string CaseName(std::string_view description) {
  std::string name;
  bool wordBreak = false;
  for (const char c : description) {
    if (std::isalnum(static_cast<unsigned char>(c))) {
      if (wordBreak && !name.empty()) name += '_';
      name += c;
      wordBreak = false;
    } else {
      wordBreak = true;
    }
  }
  return name;
}
