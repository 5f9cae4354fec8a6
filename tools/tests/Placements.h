// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

// The committed lists read group by group, and tables of where they put pairs of words: on one
// page in one group, or nowhere together.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "Report.h"
#include "Rules.h"
#include "Sources.h"

namespace RhymeLists {

struct Placement {
  const char* word;
  const char* partner;
  const char* page;  // where they rhyme, or empty: nowhere
};

// Each list's groups, by file name, each head first.
using ListGroups = std::map<std::string, std::vector<std::vector<std::string>>>;

inline ListGroups ReadListGroups(const std::filesystem::path& dir) {
  ListGroups lists;
  for (const Vowel& v : kVowels)
    for (int t = 1; t <= 3; ++t) {
      std::string file = PageName(v.code, static_cast<Type>(t));
      lists[file] = ReadGroups(ReadFile(dir / file));
    }
  return lists;
}

// Whether a and b share a group of `page`, or of any page when `page` is empty.
inline bool Together(const ListGroups& lists, const std::string& a, const std::string& b,
                     const std::string& page) {
  for (const auto& [file, groups] : lists)
    if (page.empty() || file == page)
      for (const auto& g : groups)
        if (std::find(g.begin(), g.end(), a) != g.end() &&
            std::find(g.begin(), g.end(), b) != g.end())
          return true;
  return false;
}

inline void ExpectPlacements(const ListGroups& lists, std::span<const Placement> cases) {
  for (const Placement& c : cases)
    EXPECT_EQ(Together(lists, c.word, c.partner, c.page), *c.page != '\0')
        << c.word << " / " << c.partner << (*c.page ? " on " : "") << c.page;
}

}  // namespace RhymeLists
