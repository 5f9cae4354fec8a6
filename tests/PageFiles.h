// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

#include "Tables.h"
#include "TempDir.h"

// All 54 page files in the current directory, each holding its own name.
inline void WriteAllPages() {
  for (const auto& vowel : kVowelSounds)
    for (const auto& rhyme : kRhymeKinds) {
      std::string name = std::string(vowel.code) + "." + std::string(rhyme.digit);
      WriteFile(name, name);
    }
  for (const auto& help : kHelpPages) WriteFile(std::string(help.file), std::string(help.file));
}
