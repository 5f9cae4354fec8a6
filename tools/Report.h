// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

// Measures of a set of rhyme list files: how well they serve a poet, by the same yardsticks for
// any version of the files.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Inputs.h"
#include "Rules.h"

namespace RhymeLists {

// The groups of a rhyme list's text, head word first, in lower case.
std::vector<std::vector<std::string>> ReadGroups(const std::string& text);

struct Figures {
  size_t entries = 0, groups = 0;
  // Of the commonest words with a true rhyme by their first pronunciation, how many are on
  // the page that pronunciation gives.
  size_t found1000 = 0, found5000 = 0;
  std::vector<std::string> missing;  // of the 5,000, most common first
  size_t doubleHeads = 0;            // words heading two groups of one file
  size_t variantHeads = 0;           // heads whose first pronunciation is not the group's
  size_t noTrueRhyme = 0;            // groups without two members whose onsets differ
  size_t heard = 0, disagreed = 0;   // entries the second source hears otherwise
  // Of those, the ones it hears with another stressed vowel or another number of syllables
  // after it, and how each was settled.
  size_t disputed = 0;
  std::array<size_t, kSettledWays> settled{};
  size_t identicalToHead = 0;  // entries whose stressed syllable begins as their head's
  // The coverage again, ranked by another, independent list when one is given.
  size_t other1000 = 0, other5000 = 0;
  std::vector<std::string> otherMissing;
  // Of the disagreements: "word file placing-part heard-part", one a line.
  std::vector<std::string> disagreements;
};

// Ranks `words` most common first by `count` and counts how many of the first 5,000 (and of
// the first 1,000) `onItsList` finds, naming the rest.
void CountCoverage(Figures& f, std::vector<std::string> words,
                   const std::map<std::string, long long>& count,
                   const std::function<bool(const std::string&)>& onItsList);

// `hear` gives the second source's pronunciations; one that hears nothing leaves the last
// figure out, and saves most of the time.
Figures Measure(const Inputs& in, const std::filesystem::path& data, const Hearer& hear,
                const std::vector<std::string>& otherRanking = {});

}  // namespace RhymeLists
