// Tables of where the committed lists put pairs of words: on one page in one group, or nowhere
// together.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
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

// Each list's groups, by file name.
using ListGroups = std::map<std::string, std::vector<std::set<std::string>>>;

inline ListGroups ReadListGroups(const std::filesystem::path& dir) {
  ListGroups lists;
  for (const Vowel& v : kVowels)
    for (int t = 1; t <= 3; ++t) {
      std::string file = PageName(v.code, static_cast<Type>(t));
      for (const auto& g : ReadGroups(ReadFile(dir / file)))
        lists[file].emplace_back(g.begin(), g.end());
    }
  return lists;
}

// Whether a and b share a group of `page`, or of any page when `page` is empty.
inline bool Together(const ListGroups& lists, const std::string& a, const std::string& b,
                     const std::string& page) {
  for (const auto& [file, groups] : lists)
    if (page.empty() || file == page)
      for (const auto& g : groups)
        if (g.count(a) && g.count(b)) return true;
  return false;
}

inline void ExpectPlacements(const ListGroups& lists, std::span<const Placement> cases) {
  for (const Placement& c : cases)
    EXPECT_EQ(Together(lists, c.word, c.partner, c.page), *c.page != '\0')
        << c.word << " / " << c.partner << (*c.page ? " on " : "") << c.page;
}

}  // namespace RhymeLists
