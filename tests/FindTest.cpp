// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT
#include <QAccessible>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <filesystem>
#include <memory>

#include "CaseName.h"
#include "FileSystem.h"
#include "Finder.h"
#include "PageText.h"
#include "TFindDialog.h"
#include "WindowFixture.h"

namespace {

// A rhyme list long enough to scroll: `before` filler groups, the group, then 60 more.
std::string LongList(int before, const std::string& group) {
  // Two letters number the filler groups, n / 26 and n % 26: filler 40 is 'A' + 1 and 'A' + 14, so
  // "QQBO". The 100 groups of a 40 + 60 list run from QQAA to QQDV with no head repeated, and n
  // must stay below 676 for both characters to be letters.
  auto filler = [](int n) {
    std::string head = "QQ";
    head += static_cast<char>('A' + n / 26);
    head += static_cast<char>('A' + n % 26);
    return head + ": qqx, qqy, qqz\r\n";
  };
  std::string text = "(ah)  Single rhymes\r\n\r\n";
  for (int i = 0; i < before; ++i) text += filler(i);
  text += group + "\r\n";
  for (int i = before; i < before + 60; ++i) text += filler(i);
  return text;
}

// "heart" stands in this list once, and the fillers hold nothing but made-up qq words, so a search
// for it has one place to go.
const std::string kHeartList = LongList(40, "START: part, heart, smart, art");
constexpr int kHeartLine = 42;  // the heading, the blank line, 40 fillers

struct FindCase {
  // CaseName makes the test's name from this, so two cases must still differ once punctuation has
  // turned into underscores.
  const char* name;
  // Written before the window is used: a name and its bytes; "dir:" makes a folder of the name,
  // "" as the bytes removes the file.
  std::vector<std::pair<std::string, std::string>> files;
  // Clicked after the files are written and before the dialog opens. Only what follows the colon
  // is used.
  std::vector<std::string> before;  // "click:<button>"
  const char* typed;
  // When the dialog stays: its message and choices.
  std::string message;
  // Compared in order. Empty both when nothing was found and when the word was found once and the
  // dialog closed by itself.
  std::vector<std::string> choices;
  // Then, in the dialog: "key:Down", "key:Return", "remove:<file>".
  std::vector<std::string> then;
  // Where it went: the checked buttons, the first line shown and the selection.
  std::vector<std::string> checked;
  // Counted from 0 in the display. -1 says that no place was reached, and then `selected` is not
  // compared.
  int topLine;
  std::string selected;
  // Counts opens, not files: a list read through two opens adds two. Loads caused by the `before`
  // clicks come too early to be counted.
  int opens;  // files opened from the Find on, -1 not counted
  std::vector<std::string> errors;
};
// Without this GoogleTest would print a failing case as the raw bytes of the struct.
void PrintTo(const FindCase& c, std::ostream* out) { *out << c.name; }

const std::vector<std::pair<std::string, std::string>> kHeart = {{"Ah.1", kHeartList}};
// LIVE heads a group in both lists, so one word has two places. GIVE comes before LIVE in It.1 but
// is no match for "live", although its group holds "forgive".
const std::vector<std::pair<std::string, std::string>> kLive = {
    {"I.1", "(eye)\r\n\r\nLIVE: five, alive, drive, strive\r\n"},
    {"It.1", "(it)\r\n\r\nGIVE: forgive\r\nLIVE: give, forgive\r\n"}};
// A choice shows the group's head, the list and up to three of its words: five, alive and drive,
// then an ellipsis for the fourth, drive-strive's last word. The two words of the other group fit
// whole, so no ellipsis follows them.
const char* const kLiveEye = "LIVE \u2014 (eye) Single: five, alive, drive\u2026";
const char* const kLiveIt = "LIVE \u2014 (it) Single: give, forgive";

// Joins lists of files in argument order. An inline list has to be spelt as a vector at the call,
// because a bare braced list gives the template nothing to deduce its type from.
template <class... Lists>
std::vector<std::pair<std::string, std::string>> Files(Lists... lists) {
  std::vector<std::pair<std::string, std::string>> all;
  (all.insert(all.end(), lists.begin(), lists.end()), ...);
  return all;
}

// 45 lists read through two opens each; each load of a list two more.
constexpr int kFind = 90, kLoad = 2;

// The open counts tell the paths apart: 90 is a search alone, 92 a search and one load, 94 a
// search and two button clicks, and 182 a search, a second one for the suggested word, and a load.
// Cases with a missing list give -1. The oversized E.1 is 14 bytes over the limit with ZEBRA at
// its front, so a list read only in part would still be caught finding it. The U.1 strings carry
// an explicit length because construction from a bare pointer would stop at the NUL.
const FindCase kCases[] = {
    {"found once: its list is loaded by the vowel button, the group at the top",
     kHeart,
     {},
     "heart",
     "",
     {},
     {},
     {"btnSingle", "btnAh"},
     kHeartLine,
     "heart",
     kFind + kLoad,
     {}},
    {"found as a head",
     kHeart,
     {},
     "START",
     "",
     {},
     {},
     {"btnSingle", "btnAh"},
     kHeartLine,
     "START",
     kFind + kLoad,
     {}},
    {"case and spaces are ignored; the list's own spelling is selected",
     kHeart,
     {},
     "  hEaRt\t ",
     "",
     {},
     {},
     {"btnSingle", "btnAh"},
     kHeartLine,
     "heart",
     kFind + kLoad,
     {}},
    {"part of a word is no word",
     kHeart,
     {},
     "tar",
     "No rhyme list holds \u201ctar\u201d.",
     {},
     {},
     {"btnSingle", "btnAy"},
     -1,
     "",
     kFind,
     {}},
    {"found in two places: the places are listed, Enter goes to the first",
     kLive,
     {},
     "live",
     "\u201clive\u201d is in 2 groups.",
     {kLiveEye, kLiveIt},
     {"key:Return"},
     {"btnSingle", "btnEye"},
     0,
     "LIVE",
     kFind + kLoad,
     {}},
    {"found in two places: Down and Enter go to the second",
     kLive,
     {},
     "Live",
     "\u201cLive\u201d is in 2 groups.",
     {kLiveEye, kLiveIt},
     {"key:Down", "key:Return"},
     {"btnSingle", "btnIt"},
     0,
     "LIVE",
     kFind + kLoad,
     {}},
    {"not found: the nearest words, most common first; Enter goes to the first",
     kHeart,
     {},
     "haert",
     "No rhyme list holds \u201chaert\u201d.",
     {"heart", "part", "art"},
     {"key:Return"},
     {"btnSingle", "btnAh"},
     kHeartLine,
     "heart",
     2 * kFind + kLoad,
     {}},
    {"not found with nothing near",
     {},
     {},
     "xyzzy",
     "No rhyme list holds \u201cxyzzy\u201d.",
     {},
     {},
     {"btnSingle", "btnAy"},
     -1,
     "",
     kFind,
     {}},
    {"a missing list is named on the message line, not in an error box",
     Files(kHeart, std::vector<std::pair<std::string, std::string>>{{"A.2", ""}}),
     {},
     "xyzzy",
     "No rhyme list holds \u201cxyzzy\u201d. Not read: A.2: File not found.",
     {},
     {},
     {"btnSingle", "btnAy"},
     -1,
     "",
     -1,
     {}},
    {"a list over 32K is not read, and is named",
     Files(kHeart,
           std::vector<std::pair<std::string, std::string>>{
               {"E.1", "ZEBRA: debra\r\n" + std::string(kMaxPageBytes, ' ')}}),
     {},
     "zebra",
     "No rhyme list holds \u201czebra\u201d. Not read: E.1: Text greater than 32K.",
     {},
     {},
     {"btnSingle", "btnAy"},
     -1,
     "",
     kFind,
     {}},
    {"an unreadable list and a missing one are both named",
     Files(std::vector<std::pair<std::string, std::string>>{{"E.2", "dir:"}, {"Ur.3", ""}}),
     {},
     "xyzzy",
     "No rhyme list holds \u201cxyzzy\u201d. Not read: E.2: File access denied; Ur.3: File not "
     "found.",
     {},
     {},
     {"btnSingle", "btnAy"},
     -1,
     "",
     -1,
     {}},
    {"CR alone ends a line, and nothing after a NUL is found",
     {{"U.1", std::string("(you)\rTRUE: blue, new\r\0ZEBRA: debra\r\n", 38)}},
     {},
     "zebra",
     "No rhyme list holds \u201czebra\u201d.",
     {},
     {},
     {"btnSingle", "btnAy"},
     -1,
     "",
     kFind,
     {}},
    {"a word after CR alone is found on its line",
     {{"U.1", std::string("(you)\rTRUE: blue, new\r\0ZEBRA: debra\r\n", 38)}},
     {},
     "new",
     "",
     {},
     {},
     {"btnSingle", "btnYou"},
     0,
     "new",
     kFind + kLoad,
     {}},
    {"the found list already shown is not loaded again",
     kHeart,
     {"click:btnAh"},
     "heart",
     "",
     {},
     {},
     {"btnSingle", "btnAh"},
     kHeartLine,
     "heart",
     kFind,
     {}},
    {"a list in another rhyme type: both buttons click, each loading its list",
     {{"Eh.2", "(eh)\r\n\r\nEVER: never, clever\r\n"}},
     {},
     "clever",
     "",
     {},
     {},
     {"btnDouble", "btnEh"},
     0,
     "clever",
     kFind + 2 * kLoad,
     {}},
    {"a word of the list checked at start is loaded though no button clicks",
     {{"A.1", "(ay)\r\n\r\nDAY: say, way\r\n"}},
     {},
     "way",
     "",
     {},
     {},
     {"btnSingle", "btnAy"},
     0,
     "way",
     kFind + kLoad,
     {}},
    {"one place while a list is unread: offered with the list named, Enter goes there",
     Files(kHeart, std::vector<std::pair<std::string, std::string>>{{"Ob.1", ""}}),
     {},
     "heart",
     "\u201cheart\u201d is in one group. Not read: Ob.1: File not found.",
     {"START \u2014 (ah) Single: part, heart, smart\u2026"},
     {"key:Return"},
     {"btnSingle", "btnAh"},
     kHeartLine,
     "heart",
     -1,
     {}},
    {"a failed load of the found list goes to the error box as a click's would",
     kLive,
     {},
     "live",
     "\u201clive\u201d is in 2 groups.",
     {kLiveEye, kLiveIt},
     {"remove:I.1", "key:Return"},
     {"btnSingle", "btnEye"},
     -1,
     "",
     -1,
     {"File not found."}},
};

// Serves the table's cases and, under the name FindTest, the plain tests below. Those have no
// parameter, so GetParam belongs in ByKeyboard alone.
class FindScenario : public WindowTest, public ::testing::WithParamInterface<FindCase> {
 public:
  // The hook refers to `opens`, a local of a test body that has returned by now. It is dropped
  // before the base class tears down, so that no later file call can reach it, even when an ASSERT
  // ended the test early.
  void TearDown() override {
    FileSystem::SetFaultHook({});
    WindowTest::TearDown();
  }
  // Can be null until the dialog has been opened; afterwards the same dialog can be asked even
  // when hidden, as the tests do once a word is found.
  TFindDialog* Dialog() { return form->WordFinder().Dialog(); }
  // The focus window itself: qWaitForWindowActive also takes the owner's being active.
  bool DialogActive() {
    // The null test comes first, so a shortcut that opened nothing fails at once instead of being
    // dereferenced in the wait.
    return Dialog() && QTest::qWaitFor([this] { return Dialog()->isActiveWindow(); });
  }
  template <class T>
  T* InDialog(const char* name) {
    // Looks the control up by object name and type together. EXPECT is used because ASSERT returns
    // without a value, which only a void function allows.
    T* control = Dialog()->findChild<T*>(QString::fromLatin1(name));
    EXPECT_TRUE(control) << name;
    return control;
  }
  std::vector<std::string> Choices() {
    std::vector<std::string> lines;
    auto* list = InDialog<QListWidget>("FindChoices");
    for (int i = 0; i < list->count(); ++i) lines.push_back(list->item(i)->text().toStdString());
    return lines;
  }
  // The point lies just inside the viewport's corner. A block is a line of the file however many
  // rows it wraps over, so the number compares directly with kHeartLine.
  int TopLine() const { return form->memoDisplay->cursorForPosition(QPoint(2, 2)).blockNumber(); }
};

// Sets up the files, opens the dialog by its shortcut, types the word and presses Return. The
// message and choices are checked first, then the case's further steps are played, and last comes
// where the window ended up.
TEST_P(FindScenario, ByKeyboard) {
  const FindCase& c = GetParam();
  for (const auto& [name, bytes] : c.files) {
    if (bytes == "dir:") {
      // create_directory fails where a file of that name stands, so the file goes first.
      std::filesystem::remove(name);
      std::filesystem::create_directory(name);
    } else if (bytes.empty()) {
      std::filesystem::remove(name);
    } else {
      WriteFile(name, bytes);
    }
  }
  for (const std::string& step : c.before) Click(step.substr(step.find(':') + 1));

  Key(Qt::Key_F, Qt::ControlModifier);
  ASSERT_TRUE(DialogActive());
  EXPECT_EQ(Focused(), "FindWord");
  int opens = 0;
  // Installed once the dialog is up, so only the search and what follows it are counted. Returning
  // 0 lets the call go ahead.
  FileSystem::SetFaultHook([&opens](FileSystem::Call call, std::size_t&) {
    if (call == FileSystem::Call::Open) ++opens;
    return 0;
  });
  QTest::keyClicks(QApplication::focusWidget(), c.typed);
  Key(Qt::Key_Return);

  // Read before the further steps, which may close the dialog or change its result. When the word
  // was found once, the dialog is already hidden and both are expected empty.
  EXPECT_EQ(InDialog<QLabel>("FindMessage")->text().toStdString(), c.message);
  EXPECT_EQ(Choices(), c.choices);
  for (const std::string& step : c.then) {
    const std::string what = step.substr(step.find(':') + 1);
    // A removal takes effect after the search has listed the file, so the load that Enter starts
    // is what fails. Of the keys, "Down" is told apart and any other name presses Return.
    if (step.rfind("remove:", 0) == 0)
      std::filesystem::remove(what);
    else
      Key(what == "Down" ? Qt::Key_Down : Qt::Key_Return);
  }

  EXPECT_EQ(Checked(), c.checked);
  if (c.opens >= 0) {
    EXPECT_EQ(opens, c.opens);
  }
  EXPECT_EQ(errors, c.errors);
  // Without an error there was no place to go to. With one, a load was tried and failed: the
  // dialog has closed and the display is left empty. Neither leaves a top line or a selection to
  // check.
  if (c.topLine < 0) {
    if (c.errors.empty()) {
      EXPECT_TRUE(Dialog()->isVisible());  // nothing to go to: the dialog stays
    } else {
      EXPECT_FALSE(Dialog()->isVisible());
      EXPECT_EQ(Display(), "");
    }
    return;
  }
  EXPECT_FALSE(Dialog()->isVisible());
  EXPECT_EQ(TopLine(), c.topLine);
  EXPECT_EQ(form->memoDisplay->SelectedText().toStdString(), c.selected);
  // The focus comes back only when the window system activates the main window again, so this is
  // waited for.
  EXPECT_TRUE(QTest::qWaitFor([this] { return Focused() == "memoDisplay"; })) << Focused();
}

// GoogleTest takes only letters, digits and underscores in these names: "found as a head" becomes
// found_as_a_head.
INSTANTIATE_TEST_SUITE_P(Cases, FindScenario, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return CaseName(info.param.name); });

using FindTest = FindScenario;

TEST_F(FindTest, KeepsTheWordAndCancelsWithEscape) {
  WriteFile("Ah.1", kHeartList);
  Choose("FindaWord1");
  ASSERT_TRUE(DialogActive());
  EXPECT_EQ(Dialog()->windowTitle(), "Find a Word");
  EXPECT_TRUE(Dialog()->isModal());
  EXPECT_EQ(Dialog()->parentWidget(), form);
  auto* find = InDialog<QPushButton>("FindButton");
  EXPECT_TRUE(find->isDefault());
  EXPECT_FALSE(find->isEnabled());  // nothing to find yet
  QTest::keyClicks(QApplication::focusWidget(), "hart");
  EXPECT_TRUE(find->isEnabled());
  Key(Qt::Key_Return);
  // part, heart and art are one letter's change from "hart" and come before start and smart, which
  // need two.
  EXPECT_EQ(Choices(), (std::vector<std::string>{"part", "heart", "art", "start", "smart"}));
  Key(Qt::Key_Escape);
  EXPECT_FALSE(Dialog()->isVisible());
  // The shortcut below is meant for the main window, so that window has to be active again before
  // it is pressed.
  ASSERT_TRUE(QTest::qWaitFor([this] { return form->isActiveWindow(); }));
  // rfind from position 0 can match only at the start, which makes this a prefix test.
  EXPECT_EQ(Display().rfind("INSTRUCTIONS", 0), 0u);  // Cancel shows nothing

  // Opened again: the word is kept and selected, the old result gone.
  Key(Qt::Key_F, Qt::ControlModifier);
  ASSERT_TRUE(DialogActive());
  auto* field = InDialog<QLineEdit>("FindWord");
  EXPECT_EQ(field->text(), "hart");
  EXPECT_EQ(field->selectedText(), "hart");
  EXPECT_TRUE(Choices().empty());
  // Editing the word drops the choices that belonged to the old one.
  Key(Qt::Key_Return);
  EXPECT_FALSE(Choices().empty());
  // Moving the cursor also drops the selection, so the typed letter goes in after the "h" and
  // gives "heart" instead of replacing the word.
  field->setCursorPosition(1);
  QTest::keyClicks(field, "e");
  EXPECT_TRUE(Choices().empty());
  // Sent to the field itself, so the step does not depend on where the focus went after the last
  // search. The word now has one place, and the dialog closes.
  QTest::keyClick(field, Qt::Key_Return);
  EXPECT_FALSE(Dialog()->isVisible());
  EXPECT_EQ(form->memoDisplay->SelectedText(), "heart");
}

TEST_F(FindTest, DoubleClickGoesToAPlace) {
  for (const auto& [name, bytes] : kLive) WriteFile(name, bytes);
  Choose("FindaWord1");
  ASSERT_TRUE(DialogActive());
  QTest::keyClicks(QApplication::focusWidget(), "live");
  Key(Qt::Key_Return);
  auto* list = InDialog<QListWidget>("FindChoices");
  ASSERT_EQ(list->count(), 2);
  // The second row is used because Enter would go to the first: a double click that ignored its
  // position would check btnEye. The rectangle is in viewport coordinates, so the mouse events go
  // to the viewport.
  const QRect second = list->visualItemRect(list->item(1));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, second.center());
  EXPECT_FALSE(Dialog()->isVisible());
  EXPECT_EQ(Checked(), (std::vector<std::string>{"btnSingle", "btnIt"}));
}

TEST_F(FindTest, AWordDeepInALongGroupIsShownSelected) {
  // A group that wraps over more lines than the display holds.
  std::string words;
  // 400 words of 8 characters make one line of some 3200 characters ahead of "heart". With the
  // group's head at the top the word would be out of sight, so the display has to follow the word
  // instead.
  for (int i = 0; i < 400; ++i) words += "qqword, ";
  WriteFile("Ah.1", LongList(40, "START: " + words + "heart"));
  Choose("FindaWord1");
  ASSERT_TRUE(DialogActive());
  QTest::keyClicks(QApplication::focusWidget(), "heart");
  Key(Qt::Key_Return);
  TMemo* display = form->memoDisplay;
  EXPECT_EQ(display->SelectedText(), "heart");
  // cursorRect is in viewport coordinates too, and contains asks for the whole caret to be inside,
  // not just a part of it.
  const QRect caret = display->cursorRect();
  EXPECT_TRUE(display->viewport()->rect().contains(caret)) << "the selected word is off screen";
}

TEST_F(FindTest, ControlsHaveNamesAndTheFoundPlaceIsAnnounced) {
  WriteFile("Ah.1", kHeartList);
  Choose("FindaWord1");
  ASSERT_TRUE(DialogActive());
  // Asks for the name a screen reader would be given, which can come from a label or the control's
  // own text.
  auto name = [](QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name).toStdString();
  };
  EXPECT_EQ(name(InDialog<QLineEdit>("FindWord")), "Word");
  EXPECT_EQ(name(InDialog<QPushButton>("FindButton")), "Find");
  EXPECT_EQ(name(InDialog<QPushButton>("CancelButton")), "Cancel");
  EXPECT_EQ(name(InDialog<QListWidget>("FindChoices")), "Places and words found");
  QTest::keyClicks(QApplication::focusWidget(), "xyzzy");
  Key(Qt::Key_Return);
  // The message is read as its text, and is the field's description while the field has the
  // focus.
  const std::string message = "No rhyme list holds \u201cxyzzy\u201d.";
  EXPECT_EQ(name(InDialog<QLabel>("FindMessage")), message);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(InDialog<QLineEdit>("FindWord"))
                ->text(QAccessible::Description)
                .toStdString(),
            message);

  InDialog<QLineEdit>("FindWord")->setText("heart");
  Key(Qt::Key_Return);
  QAccessibleInterface* display = QAccessible::queryAccessibleInterface(form->memoDisplay);
  // The announcement names the word, its list and the head of its group, which tells a listener
  // what the scrolled display shows by sight.
  EXPECT_EQ(display->text(QAccessible::Description).toStdString(),
            "\u201cheart\u201d in (ah) Single, group START");
  Click("btnEh");  // another page: the announcement is no longer true
  EXPECT_EQ(display->text(QAccessible::Description).toStdString(), "");
}

TEST_F(FindTest, CopyGivesTheFoundWord) {
  WriteFile("Ah.1", kHeartList);
  Choose("FindaWord1");
  ASSERT_TRUE(DialogActive());
  QTest::keyClicks(QApplication::focusWidget(), "smart");
  Key(Qt::Key_Return);
  // Exit1 is the menu item that copies, whatever its name suggests; the clipboard then holds the
  // word that the search selected.
  Choose("Exit1");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "smart");
}

}  // namespace

namespace {

// The counterpart of the case where a list already shown is not loaded again. Here btnAh is
// checked as well, but the text on display is older than the file, so the list must be loaded anew
// although no button changes.
TEST_F(FindTest, AListEditedSinceItWasShownIsShownAsEdited) {
  WriteFile("Ah.1", "(ah)\r\n\r\nARE: car, far\r\n");
  Click("btnAh");
  WriteFile("Ah.1", kHeartList);  // the writer adds a group while the list is shown
  Key(Qt::Key_F, Qt::ControlModifier);
  ASSERT_TRUE(DialogActive());
  QTest::keyClicks(QApplication::focusWidget(), "heart");
  Key(Qt::Key_Return);
  EXPECT_EQ(Checked(), (std::vector<std::string>{"btnSingle", "btnAh"}));
  // Compares the whole text, since a selection made in the old page could not show that the new
  // groups had arrived.
  EXPECT_EQ(Display(), kHeartList);
  EXPECT_EQ(TopLine(), kHeartLine);
  EXPECT_EQ(form->memoDisplay->SelectedText(), "heart");
}

}  // namespace
