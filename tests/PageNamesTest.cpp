// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT
// The program's tables and data/page-names.txt, which the install, ./run.sh and the packaging
// checks read, name the same pages.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "PageSets.h"
#include "Tables.h"

TEST(PageNames, TheProgramReadsThePagesTheListNames) {
  std::set<std::string> tables;
  for (const auto& vowel : kVowelSounds)
    for (const auto& rhyme : kRhymeKinds)
      tables.insert(std::string(vowel.code) + "." + std::string(rhyme.digit));
  for (const auto& help : kHelpPages) tables.insert(std::string(help.file));

  std::vector<std::string> names = PageLists::PageNames(PAGE_DATA_DIR);
  std::set<std::string> listed(names.begin(), names.end());
  EXPECT_EQ(listed.size(), names.size()) << "a name is listed twice";
  EXPECT_EQ(listed, tables);
}
