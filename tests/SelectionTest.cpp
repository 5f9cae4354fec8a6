// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "CaseName.h"
#include "Exceptions.h"
#include "PageFixture.h"

namespace {

// One user action: a button or menu entry by its control name.
void Act(FakeWindow& window, const std::string& control) {
  // The three tables are tried in turn and the first match returns, so FAIL is reached only for a
  // name found in none of them. FAIL leaves just this function: the calling test is marked failed
  // but goes on to its own checks.
  for (std::size_t i = 0; i < kVowelSounds.size(); ++i)
    if (kVowelSounds[i].button == control) return window.ClickVowel(i);
  for (std::size_t i = 0; i < kRhymeKinds.size(); ++i)
    if (kRhymeKinds[i].button == control) return window.ClickRhymeType(i);
  for (std::size_t i = 0; i < kHelpPages.size(); ++i)
    if (kHelpPages[i].entry == control) return window.ChooseHelp(i);
  FAIL() << "no control " << control;
}

struct Sequence {
  const char* name;
  // Must be as long as displayed, because the test compares one recorded text per action.
  std::vector<std::string> actions;
  const char* missingPage;             // removed before the actions, or nullptr
  std::vector<std::string> displayed;  // display after each action
  const char* vowelCode;
  const char* rhymeType;
  const char* checkedVowel;  // button name, or "" for none
};
void PrintTo(const Sequence& s, std::ostream* os) { *os << s.name; }

// A row traced: in "double then (eh)" btnDouble comes with no vowel stored, so A is filled in and
// A.2 is read; btnEh then keeps the 2 and reads Eh.2. A click on a button that is already checked
// reads nothing, which is why btnAy at start leaves both codes empty.
const Sequence kSequences[] = {
    {"vowel at start takes Single", {"btnOy"}, nullptr, {"Oy.1"}, "Oy", "1", "btnOy"},
    {"rhyme type at start takes (ay)", {"btnTriple"}, nullptr, {"A.3"}, "A", "3", "btnAy"},
    {"double then (eh)", {"btnDouble", "btnEh"}, nullptr, {"A.2", "Eh.2"}, "Eh", "2", "btnEh"},
    {"(ay) at start reads nothing", {"btnAy"}, nullptr, {"INSTRUCTIONS"}, "", "", "btnAy"},
    {"Single at start reads nothing", {"btnSingle"}, nullptr, {"INSTRUCTIONS"}, "", "", "btnAy"},
    {"help at start stores defaults", {"VowelSelection1"}, nullptr, {"Vowel.Txt"}, "A", "1", ""},
    {"codes of two letters, not three",
     {"btnOod", "btnBe", "btnEye", "btnYou"},
     nullptr,
     {"Oo.1", "E.1", "I.1", "U.1"},
     "U",
     "1",
     "btnYou"},
    {"missing help page, then a vowel shows its list",
     {"Scrolling1", "btnOh"},
     "Scroll.Txt",
     {"", "O.1"},
     "O",
     "1",
     "btnOh"},
    {"same help twice reads it twice",
     {"StanzaRules1", "StanzaRules1"},
     nullptr,
     {"Stanza.Txt", "Stanza.Txt"},
     "A",
     "1",
     ""},
    {"after help the vowel checked before shows again",
     {"btnOh", "AdvicetoAuthor1", "btnOh"},
     nullptr,
     {"O.1", "Advice.Txt", "O.1"},
     "O",
     "1",
     "btnOh"},
    {"after help the checked rhyme type does nothing, another shows an unmarked list",
     {"btnUr", "MeterRules1", "btnSingle", "btnDouble"},
     nullptr,
     {"Ur.1", "Meter.Txt", "Meter.Txt", "Ur.2"},
     "Ur",
     "2",
     ""},
    {"failed list keeps its button checked; a second click does nothing",
     {"btnTriple", "btnOod", "btnOod"},
     "Oo.3",
     {"A.3", "", ""},
     "Oo",
     "3",
     "btnOod"},
};

// Each sequence in a page folder of its own, so that a page it removes is gone for it alone.
class EventSequence : public PageFixture, public ::testing::WithParamInterface<Sequence> {};

TEST_P(EventSequence, ShowsAndKeeps) {
  const Sequence& s = GetParam();
  // The null test comes first because a path cannot be built from a null pointer.
  if (s.missingPage) std::filesystem::remove(s.missingPage);
  std::vector<std::string> displayed;
  for (const std::string& action : s.actions) {
    // A failed read is caught here so that the sequence continues and the display it left is still
    // recorded. An exception of another type would escape and fail the test.
    try {
      Act(window_, action);
    } catch (const EInOutError& e) {
      EXPECT_EQ(e.Message(), "File not found");
    }
    // The page name is used up by each action, including one whose read failed.
    EXPECT_TRUE(Rimescrn::PageName.empty());
    displayed.push_back(window_.display);
  }
  // Comparing whole vectors checks the number of actions as well as each text.
  EXPECT_EQ(displayed, s.displayed);
  EXPECT_EQ(Rimescrn::VowelCode, s.vowelCode);
  EXPECT_EQ(Rimescrn::RhymeType, s.rhymeType);
  int checked = window_.CheckedVowel();
  // A negative index stands for no checked vowel and becomes "", matching the table; the cast is
  // evaluated only for a real index.
  EXPECT_EQ(checked < 0 ? std::string()
                        : std::string(kVowelSounds[static_cast<std::size_t>(checked)].button),
            s.checkedVowel);
}

INSTANTIATE_TEST_SUITE_P(PageFixture, EventSequence, ::testing::ValuesIn(kSequences),
                         [](const auto& testCase) { return CaseName(testCase.param.name); });

// Each help entry asks for its own page, and the same help twice reads the file anew.
TEST_F(PageFixture, HelpEntriesAskForTheirPagesEachTime) {
  for (std::size_t row = 0; row < kHelpPages.size(); ++row) {
    window_.ChooseHelp(row);
    EXPECT_EQ(window_.display, kHelpPages[row].file);
  }
  // The file now differs from what was shown before, so "changed" can only come from a new read.
  WriteFile("Vowel.Txt", "changed");
  window_.ChooseHelp(kVowelSelection);
  EXPECT_EQ(window_.display, "changed");
}

TEST(ResolvePageName, DefaultsOnEveryCallAndShortText) {
  // The selection is global, so the test starts from a reset one.
  Rimescrn::ResetSelection();
  EXPECT_EQ(Rimescrn::ResolvePageName("Vowel.Txt"), "Vowel.Txt");
  // Resolving a help page returns its name unchanged, yet it also fills the empty codes with A and
  // 1.
  EXPECT_EQ(Rimescrn::VowelCode, "A");
  EXPECT_EQ(Rimescrn::RhymeType, "1");
  EXPECT_EQ(Rimescrn::ResolvePageName(""), "A.1");
  Rimescrn::VowelCode = std::string(300, 'x');
  EXPECT_EQ(Rimescrn::VowelCode.size(), 255u);
  // 255 characters of code plus ".1" would make 257, so the result is cut to 255 as well.
  EXPECT_EQ(Rimescrn::ResolvePageName("").size(), 255u);
  // Keeps the overlong code from reaching later tests.
  Rimescrn::ResetSelection();
}

}  // namespace
