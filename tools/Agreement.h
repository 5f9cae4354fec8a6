// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT
// Settling the entries where the second source hears a word otherwise than the dictionary
// reading that places it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Rules.h"

namespace RhymeLists {

// Whether a heard pronunciation has another stressed vowel than the rhyme, or another number of
// syllables after it; the cot/caught vowels away from R and marry/merry count as one. Nothing
// heard is no disagreement.
bool Disagrees(const Rhyme& placing, std::string_view heard);

enum class Settled {
  Agrees,        // no disagreement
  Corrected,     // a line of the corrections file gives the word's one pronunciation
  Confirmed,     // a line of the corrections file keeps the dictionary's, with its reason
  WeakVowel,     // a weak vowel by another vowel or R heard as a syllable or not (fire)
  BothReadings,  // the second source hears another reading of the dictionary's: both stand
  Guessed,       // the second source makes the word from its spelling: the dictionary stands
  Open,          // none of these: to be examined
};
inline constexpr size_t kSettledWays = 7;
std::string_view SettledName(Settled how);

struct Hearing {
  std::string_view heard;  // the second source's pronunciation; empty when it says none
  bool listed = false;     // the second source's own word list holds the word
  bool corrected = false, confirmed = false;
};

// How the entry that `placing` (one of `readings`, the dictionary's) gives is settled.
Settled Settle(std::string_view placing, const std::vector<std::string>& readings,
               const Hearing& hearing);

}  // namespace RhymeLists
