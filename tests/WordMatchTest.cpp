// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "CaseName.h"
#include "Exceptions.h"
#include "FileSystem.h"
#include "FindWord.h"
#include "PageFiles.h"
#include "TempDir.h"
#include "WordMatch.h"

namespace {

// Checks the word search from the inside out: matching in one list's text, the edit distance
// behind suggestions, then FindWord over many lists. ListsTest hands FindWord its lists from
// memory through a reader callback, so a test states only the lists it needs and the others count
// as missing. The last test lets FindWord read real files and watches its open descriptors.
struct MatchCase {
  const char* name;
  std::string text;
  const char* word;  // as typed
  // Each match as "line:offset:length".
  std::vector<std::string> matches;
};
void PrintTo(const MatchCase& c, std::ostream* out) { *out << c.name; }

// Lines and offsets count from 0, and offsets count every byte of the line, skipped blanks
// included. In "ARTS: parts, art" the art inside ARTS and parts is passed over and the whole word
// is found at 13. The Windows-1252 text is split in two literals because the A after \x8A would be
// read as another hex digit.
const MatchCase kMatchCases[] = {
    {"a head", "(ay)\r\n\r\nDAY: say, way\r\n", "day", {"2:0:3"}},
    {"a word inside, and the last word", "DAY: say, way, play\r\n", "way", {"0:10:3"}},
    {"the last word without a line end", "DAY: say, play", "play", {"0:10:4"}},
    {"part of a word is no word", "START: part, heart\r\n", "art", {}},
    {"spaces and tabs around items do not count",
     " \tDAY \t:  say  ,\tway\t\r\n",
     "way",
     {"0:17:3"}},
    {"case ignored, also for Windows-1252 capitals",
     "CAF\xC9: \x8A"
     "ARLOTTE\r\n",
     "caf\xE9",
     {"0:0:4"}},
    {"typed spaces dropped", "DAY: say\r\n", "  say \t", {"0:5:3"}},
    {"one match a group, at its first place", "LIVE: give, live\r\n", "live", {"0:0:4"}},
    {"two groups of one list, in order",
     "LIVE: give\r\nFIVE: live, dive\r\n\r\nLIVES: gives\r\n",
     "live",
     {"0:0:4", "1:6:4"}},
    {"parts of words before a whole word, on one line and the next",
     "ARTS: parts, art\r\n\r\nSTART: part, smart, art\r\n",
     "art",
     {"0:13:3", "2:20:3"}},
    {"a line without a colon is no group line", "(ay) day rhymes\r\nday\r\n", "day", {}},
    {"an empty head makes no group line", ": day, say\r\n", "day", {}},
    {"a word across a line end is no word", "DAY: pl\r\nay\r\n", "pl\r\nay", {}},
    {"an empty word finds nothing", "DAY: say\r\n", " ", {}},
};

class MatchWordCase : public ::testing::TestWithParam<MatchCase> {};

TEST_P(MatchWordCase, Matches) {
  const MatchCase& c = GetParam();
  std::vector<std::string> got;
  // The typed word is trimmed and folded before the call, so both steps are part of what each case
  // checks.
  for (const WordMatch& m : MatchWord(c.text, FoldCase(TrimSpaces(c.word)))) {
    got.push_back(std::to_string(m.line) + ":" + std::to_string(m.offset) + ":" +
                  std::to_string(m.length));
    // The offset must point into the match's own line. Both sides are folded, since the list may
    // write the word in capitals.
    EXPECT_EQ(FoldCase(m.lineText.substr(m.offset, m.length)), FoldCase(TrimSpaces(c.word)));
  }
  EXPECT_EQ(got, c.matches);
}

INSTANTIATE_TEST_SUITE_P(Cases, MatchWordCase, ::testing::ValuesIn(kMatchCases),
                         [](const auto& info) { return CaseName(info.param.name); });

TEST(EditDistanceTest, CountsEditsUpToItsLimit) {
  struct Row {
    const char* a;
    const char* b;
    std::size_t limit, distance;
  };
  // Past the limit the result is limit + 1: xyzzy and heart give 3 for a limit of 2. Letters once
  // swapped are not edited again, so ca to abc costs 3 and not a swap plus an insertion.
  const Row rows[] = {
      {"heart", "heart", 2, 0}, {"haert", "heart", 2, 1},  // two letters swapped: one edit
      {"hart", "heart", 2, 1},  {"heart", "hearts", 2, 1}, {"heart", "hears", 2, 1},
      {"tar", "art", 2, 2},     {"ca", "abc", 3, 3},       {"xyzzy", "heart", 2, 3},
      {"a", "abcd", 2, 3},      {"", "ab", 2, 2},          {"", "", 0, 0},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(EditDistance(r.a, r.b, r.limit), r.distance) << r.a << " " << r.b;
    // The distance must be the same in both directions.
    EXPECT_EQ(EditDistance(r.b, r.a, r.limit), r.distance) << r.b << " " << r.a;
  }
}

// Lists by name, as a reader hands them over; a list not given is missing.
class ListsTest : public ::testing::Test {
 protected:
  // Stands in for reading files: a list that was given is passed to use, and a missing one throws
  // as a failed open would. FindWord is expected to note the failure and go on.
  FindResult Find(const char* typed) {
    return FindWord(typed, [this](const std::string& name, const auto& use) {
      const auto it = lists.find(name);
      if (it == lists.end()) throw EInOutError(2);
      use(it->second);
    });
  }
  std::map<std::string, std::string> lists;
};

TEST_F(ListsTest, SuggestsTheNearestWordsMostCommonFirst) {
  lists["A.1"] = "(ay)\r\n\r\nDAY: say, way, lay\r\nMAIL: male, pail\r\n";
  lists["Ah.1"] = "(ah)\r\n\r\nARE: car\r\nFAR: star, bar\r\n";
  const FindResult r = Find("dar");
  EXPECT_TRUE(r.places.empty());
  // All one edit away (say, two): the head of a list's first group goes first; car, a word of
  // the first group, and far, the head of the second, have one word of their list before them.
  EXPECT_EQ(r.suggestions, (std::vector<std::string>{"day", "car", "far", "bar"}));
  // Two lists are given, so 43 unread ones mean that 45 were asked for.
  EXPECT_EQ(r.unread.size(), 43u);
  // A.1 was given, so A.2 is the first one missing.
  EXPECT_EQ(r.unread.front(), "A.2: File not found");
}

TEST_F(ListsTest, AWordInSeveralListsKeepsItsMostCommonPlace) {
  // Here fay is the sixth word after the head, behind the third place of fey in A.3. Only its
  // better place in A.2 puts it first.
  lists["A.1"] = "GROUP: a, b, c, d, e, fay\r\n";
  lists["A.2"] = "FAY: x\r\n";
  lists["A.3"] = "GROUP: b, c, fey\r\n";
  // fay is a head in A.2, fey the third word of A.3's group.
  EXPECT_EQ(Find("fy").suggestions, (std::vector<std::string>{"fay", "fey"}));
}

TEST_F(ListsTest, PlacesNameTheirListAndFirstWords) {
  lists["I.1"] = "(eye)\r\n\r\nLIVE: five, alive, drive, strive\r\n";
  lists["It.1"] = "(it)\r\nLIVE: give, forgive\r\n";
  const FindResult r = Find(" Live ");
  ASSERT_EQ(r.places.size(), 2u);
  // The blanks are dropped but the capital stays as typed.
  EXPECT_EQ(r.word, "Live");
  // Three words are shown and strive is left out, which the ellipsis byte \x85 marks. The next
  // group has only two words and so gets none.
  EXPECT_EQ(PlaceCaption(r.places[0]), "LIVE \x97 (eye) Single: five, alive, drive\x85");
  EXPECT_EQ(PlaceCaption(r.places[1]), "LIVE \x97 (it) Single: give, forgive");
  EXPECT_EQ(ListName(r.places[1].vowelRow, r.places[1].rhymeRow), "It.1");
  EXPECT_EQ(r.places[1].line, 1u);
  EXPECT_TRUE(r.suggestions.empty());
  // Searching backwards from position 0 can match only at the start, so this checks the beginning
  // of the message and leaves the long rest open.
  EXPECT_EQ(
      ResultMessage(r).rfind("\x93Live\x94 is in 2 groups. Not read: A.1: File not found; ", 0),
      0u);
}

TEST(FindWordFilesTest, ReadsEachListAloneAndLeavesNothingOpen) {
  TempCurrentDir dir;
  WriteAllPages();
  WriteFile("OB.2", "(ob)\r\nBODY: nobody\r\n");  // found whatever the case of its name
  std::filesystem::remove("Ob.2");
  // Counted before the search, so descriptors the test process already holds do not matter.
  const int before = OpenDescriptorCount();
  int most = 0;  // descriptors already open as another is opened
  // Runs as a file is about to be opened, so it counts what is still open at that moment; the
  // highest count is kept.
  FileSystem::SetFaultHook([&](FileSystem::Call call, std::size_t&) {
    if (call == FileSystem::Call::Open) most = std::max(most, OpenDescriptorCount() - before);
    return 0;
  });
  const FindResult r = FindWord("nobody");
  // The hook refers to local variables, so it is removed before they go.
  FileSystem::SetFaultHook({});
  ASSERT_EQ(r.places.size(), 1u);
  EXPECT_EQ(ListName(r.places[0].vowelRow, r.places[0].rhymeRow), "Ob.2");
  // Also shows that OB.2 was accepted for Ob.2, whose own file is gone.
  EXPECT_TRUE(r.unread.empty());
  EXPECT_EQ(most, 1) << "a list's check handle beside its stream, never two lists at once";
  EXPECT_EQ(OpenDescriptorCount(), before);
}

}  // namespace
