// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

// Choosing the words, grouping them by rhyme and writing the 45 rhyme list files.
#pragma once

#include "Rules.h"
#include "Words.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace RhymeLists {

inline constexpr size_t kBudget = 32000;  // below the program's 32,758 with room for a writer's own

struct Group {
  // Most common first, led by the most common word that its first pronunciation puts here.
  std::vector<std::string> words;
  std::vector<std::string> parts;  // several when pronunciations made the same family twice
};

struct Page {
  std::string_view code;
  Type type;
  std::vector<Group> groups;  // every group of two or more words, in the page's order
  size_t kept = 0;            // how many of them fit the budget
};

// All 45 pages, vowel by vowel, Single to Triple. A family becomes a group when two of its
// words truly rhyme (not welcome and unwelcome alone) and one of them is there by its first
// pronunciation.
std::vector<Page> BuildPages(const Lexicon& lexicon, size_t budget = kBudget,
                             Speech speech = Speech::American);

std::string PageName(const Page& page);
std::string Heading(std::string_view code, Type type);  // "(ood)  Single rhymes"
std::string GroupLine(const Group& group);              // "GOOD: could, would\r\n"
std::string Render(const Page& page);                   // heading and the kept groups
inline constexpr std::string_view kNoRhymes = "No rhymes of this type on this sound.\r\n";

}  // namespace RhymeLists
