// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

#include <QAccessible>
#include <QClipboard>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QWindow>
#include <filesystem>
#include <memory>

#include "CaseName.h"
#include "Fonts.h"
#include "Memory.h"
#include "TForm.h"
#include "WindowFixture.h"

namespace {

// One step by a user: "click:<button>", "menu:<entry>",
// "key:<Tab|Backtab|Up|Down|Left|Right|Space>".
struct Step {
  // Perform splits this at the first colon: the verb comes before it and the target after. For
  // "menu" the target may be the entry's object name, as in "menu:Scrolling1", or the page's file
  // name, as in "menu:Stanza.Txt".
  std::string action;
  std::string display;     // what the display holds afterwards
  std::string focus = "";  // control with the focus afterwards ("" to skip)
};

// One row of kScenarios: the steps are performed in order in one window, and the checked buttons
// and the errors are compared once, after the last step.
struct Scenario {
  const char* name;
  const char* missingPage;  // removed before the steps, or nullptr
  std::vector<Step> steps;
  std::vector<std::string> checked;  // checked buttons at the end, rhyme type first
  std::string focus;                 // control with the focus at the end ("" to skip)
  // Every message expected over the whole scenario, in order; an empty list means that no step may
  // report an error.
  std::vector<std::string> errors;
};
// GoogleTest finds this overload by the argument's type and prints the scenario's name for a
// failed case instead of dumping the bytes of the struct.
void PrintTo(const Scenario& s, std::ostream* out) { *out << s.name; }

// Only the first word of the opening text. Steps takes a display equal to this as a prefix to look
// for, while any other display must match in full; LayoutAsDesigned compares the whole text.
const char* const kStart = "INSTRUCTIONS";

// A page that no test rewrites holds its own name, so the display tells which page was read. The
// part before the dot comes from the vowel and the digit from the rhyme type: (ay) with Double
// gives "A.2", and Down from (ur) with Single gives "A.1". Where a help page came last, no vowel
// is checked and the list of checked buttons holds the rhyme type alone.
const Scenario kScenarios[] = {
    {"(ay) and Single at start read nothing",
     nullptr,
     {{"click:btnAy", kStart}, {"click:btnSingle", kStart}},
     {"btnSingle", "btnAy"},
     "",
     {}},
    {"(ood) asks for Oo.1", nullptr, {{"click:btnOod", "Oo.1"}}, {"btnSingle", "btnOod"}, "", {}},
    {"Double at start shows (ay) doubles",
     nullptr,
     {{"click:btnDouble", "A.2"}},
     {"btnDouble", "btnAy"},
     "",
     {}},
    {"help unchecks every vowel; the one checked before shows again",
     nullptr,
     {{"click:btnEh", "Eh.1"}, {"menu:VowelSelection1", "Vowel.Txt"}, {"click:btnEh", "Eh.1"}},
     {"btnSingle", "btnEh"},
     "",
     {}},
    {"after help the checked rhyme type does nothing, another shows an unmarked list",
     nullptr,
     {{"click:btnUp", "Up.1"},
      {"menu:Stanza.Txt", "Stanza.Txt"},
      {"click:btnSingle", "Stanza.Txt"},
      {"click:btnTriple", "Up.3"}},
     {"btnTriple"},
     "",
     {}},
    {"a failed list keeps its button checked and a second click does nothing",
     "Oy.1",
     {{"click:btnOy", ""}, {"click:btnOy", ""}},
     {"btnSingle", "btnOy"},
     "",
     {"File not found."}},
    {"a failed help page, then any vowel shows its list",
     "Advice.Txt",
     {{"menu:AdvicetoAuthor1", ""}, {"click:btnAy", "A.1"}},
     {"btnSingle", "btnAy"},
     "",
     {"File not found."}},
    {"Tab visits the checked buttons and the display",
     nullptr,
     {{"key:Tab", kStart, "btnAy"},
      {"key:Tab", kStart, "memoDisplay"},
      {"key:Tab", kStart, "btnSingle"}},
     {"btnSingle", "btnAy"},
     "btnSingle",
     {}},
    {"Shift+Tab goes back",
     nullptr,
     {{"key:Backtab", kStart}},
     {"btnSingle", "btnAy"},
     "memoDisplay",
     {}},
    {"with no vowel checked Tab passes the vowel group by",
     nullptr,
     {{"menu:MeterRules1", "Meter.Txt"}, {"key:Tab", "Meter.Txt"}},
     {"btnSingle"},
     "memoDisplay",
     {}},
    {"Down from (ur) wraps to (ay) and shows its list; Up goes back",
     nullptr,
     {{"click:btnUr", "Ur.1"}, {"key:Down", "A.1"}, {"key:Up", "Ur.1"}},
     {"btnSingle", "btnUr"},
     "btnUr",
     {}},
    {"Down from Triple goes to Single and checks it",
     nullptr,
     {{"click:btnTriple", "A.3"}, {"key:Down", "A.1"}},
     {"btnSingle", "btnAy"},
     "btnSingle",
     {}},
    {"arrows never leave the group",
     nullptr,
     {{"click:btnDouble", "A.2"},
      {"key:Right", "A.3"},
      {"key:Left", "A.2"},
      {"key:Left", "A.1"},
      {"key:Left", "A.3"}},
     {"btnTriple", "btnAy"},
     "btnTriple",
     {}},
    {"Space checks the focused button",
     nullptr,
     {{"click:btnOb", "Ob.1"}, {"menu:Scrolling1", "Scroll.Txt"}, {"key:Space", "Ob.1"}},
     {"btnSingle", "btnOb"},
     "btnOb",
     {}},
};

using RhymesFormTest = WindowTest;

// Turns one action string into a call on the fixture. Any verb other than "click" and "menu" falls
// through to the key table, and a target that is not there either ends in FAIL. The function must
// return void, because FAIL returns from it without a value.
void Perform(WindowTest& t, const std::string& action) {
  const auto colon = action.find(':');
  const std::string verb = action.substr(0, colon), what = action.substr(colon + 1);
  if (verb == "click") return t.Click(what);
  if (verb == "menu") {
    // A target that is a help page's file name is translated to the entry that shows it.
    // "Stanza.Txt" matches here; "VowelSelection1" matches no file and is passed on below as the
    // entry's own name.
    for (const HelpPage& page : kHelpPages)
      if (page.file == what) return t.Choose(std::string(page.entry));
    return t.Choose(what);
  }
  static const std::pair<const char*, int> kKeys[] = {
      {"Tab", Qt::Key_Tab},     {"Backtab", Qt::Key_Backtab}, {"Up", Qt::Key_Up},
      {"Down", Qt::Key_Down},   {"Left", Qt::Key_Left},       {"Right", Qt::Key_Right},
      {"Space", Qt::Key_Space},
  };
  // Qt reports Shift+Tab as Key_Backtab with the Shift modifier set, so that key is sent with
  // Shift and the others with no modifier.
  for (const auto& [name, key] : kKeys)
    if (what == name)
      return t.Key(key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
  // This leaves Perform only. The loop in Steps carries on with its checks, so a misspelt action
  // may bring further failures after this one.
  FAIL() << "unknown action " << action;
}

// Each scenario starts from a fresh window.
class RhymesFormScenario : public WindowTest, public ::testing::WithParamInterface<Scenario> {};

TEST_P(RhymesFormScenario, Steps) {
  const Scenario& s = GetParam();
  // The path is relative, so the test relies on the working directory being the one that holds the
  // pages. Removing the page before the first step makes its first load fail.
  if (s.missingPage) std::filesystem::remove(s.missingPage);
  for (const Step& step : s.steps) {
    Perform(*this, step.action);
    if (step.display == kStart)
      EXPECT_EQ(Display().rfind(kStart, 0), 0u) << step.action;
    else
      EXPECT_EQ(Display(), step.display) << step.action;
    // The focus is checked after the step itself, which lets a scenario follow Tab from control to
    // control rather than see only where it ends.
    if (!step.focus.empty()) {
      EXPECT_EQ(Focused(), step.focus) << step.action;
    }
    // A request must leave no page name behind, whether it showed a page, failed or asked for
    // nothing.
    EXPECT_TRUE(Rimescrn::PageName.empty());
  }
  // The whole list is compared, so a button that should have been unchecked fails the test just as
  // a missing one does.
  EXPECT_EQ(Checked(), s.checked);
  if (!s.focus.empty()) {
    EXPECT_EQ(Focused(), s.focus);
  }
  // Comparing the full list also counts the loads that failed: two clicks on (oy) with "Oy.1"
  // missing must give one message, which shows that the second click read nothing.
  EXPECT_EQ(errors, s.errors);
}

// GoogleTest accepts only letters, digits and underscores in a case's name and needs each to be
// unique, so the descriptive names go through CaseName first.
INSTANTIATE_TEST_SUITE_P(Scenarios, RhymesFormScenario, ::testing::ValuesIn(kScenarios),
                         [](const auto& testCase) { return CaseName(testCase.param.name); });

TEST_F(RhymesFormTest, DoubleClickChecksOnce) {
  // With the page missing, each attempt to load it adds a message, so the number of messages tells
  // how often the double click asked for the page.
  std::filesystem::remove("O.1");
  QWidget* button = Control("btnOh");
  const QPoint at = ClickPoint(button);
  // As Qt delivers a double click: press, release, double-click press, release.
  QTest::mousePress(button, Qt::LeftButton, {}, at);
  QTest::mouseRelease(button, Qt::LeftButton, {}, at);
  QTest::mouseDClick(button, Qt::LeftButton, {}, at);
  QTest::mouseRelease(button, Qt::LeftButton, {}, at);
  EXPECT_EQ(errors, std::vector<std::string>{"File not found."});
  EXPECT_EQ(Checked(), (std::vector<std::string>{"btnSingle", "btnOh"}));
}

// Where the display's document would not get its room, the load fails as one that found no
// memory for the text, and the page shows once there is room again.
TEST_F(RhymesFormTest, NoRoomForTheDisplayTextIsOutOfMemory) {
  // Stays 0 unless the hook is called, so the later comparison with the page's size also proves
  // that the load came through the hook.
  std::size_t asked = 0;
  // The hook notes how many bytes were wanted and refuses them by returning false. It holds a
  // reference to a local variable, so it must be taken out before this test returns.
  Memory::SetFaultHook([&asked](std::size_t bytes) {
    asked = bytes;
    return false;
  });
  Click("btnOh");
  // Removed before the checks and the next click, which needs its memory granted.
  Memory::SetFaultHook(nullptr);
  EXPECT_EQ(errors, std::vector<std::string>{"Out of memory."});
  EXPECT_EQ(Display(), "");
  // The page holds the three bytes of its own name. A larger request shows that what was refused
  // was room for the display's document and not just for the raw text.
  EXPECT_GT(asked, std::string_view("O.1").size());
  // Another vowel is needed here: btnOh stayed checked when its load failed, and clicking a
  // checked button asks for nothing.
  Click("btnAh");
  EXPECT_EQ(Display(), "Ah.1");
  EXPECT_EQ(errors.size(), 1u);
}

TEST_F(RhymesFormTest, RadioButtonsAreRadioButtonsToScreenReaders) {
  for (auto* button : form->findChildren<TRadioButton*>())
    EXPECT_EQ(QAccessible::queryAccessibleInterface(button)->role(), QAccessible::RadioButton);
  QAccessibleInterface* ay = QAccessible::queryAccessibleInterface(Control("btnAy"));
  QAccessibleInterface* ob = QAccessible::queryAccessibleInterface(Control("btnOb"));
  // Both pointers are used below, so a missing interface has to end the test here.
  ASSERT_TRUE(ay && ob);
  EXPECT_EQ(ay->role(), QAccessible::RadioButton);
  // A screen reader is given the caption, not the object name, and the checked state must agree
  // with the button checked at start.
  EXPECT_EQ(ay->text(QAccessible::Name), "(ay)");
  EXPECT_TRUE(ay->state().checked);
  EXPECT_FALSE(ob->state().checked);
}

TEST_F(RhymesFormTest, PressReleasedOutsideChecksNothing) {
  QWidget* button = Control("btnIt");
  QTest::mousePress(button, Qt::LeftButton, {}, ClickPoint(button));
  // The point is in the button's own coordinates, so (-30, -30) lies above and to the left of it.
  // Qt's buttons count a click only when the release falls inside.
  QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(-30, -30));
  EXPECT_EQ(Checked(), (std::vector<std::string>{"btnSingle", "btnAy"}));
  // The press alone has already moved the focus, although nothing was checked and no page was
  // read.
  EXPECT_EQ(Focused(), "btnIt");
  EXPECT_EQ(Display().rfind(kStart, 0), 0u);
}

TEST_F(RhymesFormTest, CopyPutsTheSelectionOnTheClipboard) {
  // Two short lines and a third too long for the display's width, so that line ends in the file
  // can be told from wrapping on screen.
  WriteFile("Oo.1", "GOOD: could, would\nHOOD: stood\nWOOD: " + std::string(200, 'w') + " end\n");
  Click("btnOod");
  QClipboard* clipboard = QGuiApplication::clipboard();
  // A known text on the clipboard shows whether Copy with nothing selected leaves it alone or
  // empties it.
  clipboard->setText("kept");
  // Despite its name, Exit1 is the Copy entry; Exit2 is the one that ends the program.
  Choose("Exit1");  // right after a load nothing is selected
  EXPECT_EQ(clipboard->text(), "kept");

  form->memoDisplay->setFocus();
  // From the very start, two Shift+Down steps select the first two lines with their line ends. The
  // file's lone LF bytes come back as CR LF in the copy.
  Key(Qt::Key_Home, Qt::ControlModifier);
  Key(Qt::Key_Down, Qt::ShiftModifier);
  Key(Qt::Key_Down, Qt::ShiftModifier);
  Click("btnOod");  // a checked button: the focus moves away, the selection stays
  EXPECT_EQ(Focused(), "btnOod");
  Choose("Exit1");
  EXPECT_EQ(clipboard->text().toStdString(), "GOOD: could, would\r\nHOOD: stood\r\n");

  // A line that only wraps on screen is copied as one line.
  form->memoDisplay->setFocus();
  // Two Down steps from the top reach the start of the long third line, and Ctrl+Shift+End then
  // selects all of it with its line end.
  Key(Qt::Key_Home, Qt::ControlModifier);
  Key(Qt::Key_Down);
  Key(Qt::Key_Down);
  Key(Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
  Choose("Exit1");
  EXPECT_EQ(clipboard->text().toStdString(), "WOOD: " + std::string(200, 'w') + " end\r\n");
}

TEST_F(RhymesFormTest, DisplayShowsEveryByteAsWindows1252PlainText) {
  // Byte 0 would end the text, so the loop starts at 1. CR, LF and 0xEC are left out because page
  // conversion treats them specially; the other 252 values must come back unchanged, which lets
  // the display be compared with the file's bytes directly.
  std::string bytes;
  for (int b = 1; b < 256; ++b)
    if (b != '\r' && b != '\n' && b != 0xEC) bytes.push_back(static_cast<char>(b));
  // Markup and entities must appear as typed; a display that took the page for rich text would
  // swallow the tags and turn the entity into "&".
  bytes += "<b>not bold</b>&amp;";
  WriteFile("Ur.2", bytes);
  // This click shows "A.2" first; the next one, with Double still checked, reads "Ur.2".
  Click("btnDouble");
  Click("btnUr");
  EXPECT_EQ(Display(), bytes);
  const QString shown = form->memoDisplay->toPlainText();
  EXPECT_TRUE(shown.contains(QChar(0x20AC)));  // 0x80
  EXPECT_TRUE(shown.contains(QChar(0x0081)));  // undefined in the set: same code point
  EXPECT_TRUE(shown.contains(QChar(0x0178)));  // 0x9F
  EXPECT_TRUE(shown.contains(QChar('\t')));
  EXPECT_TRUE(shown.endsWith("<b>not bold</b>&amp;"));
}

TEST_F(RhymesFormTest, DisplayIsReadOnlyAndCaretMoves) {
  Click("btnAh");
  form->memoDisplay->setFocus();
  Key(Qt::Key_Home, Qt::ControlModifier);
  // Sent straight to the display, whose text must not change. The two Shift+Right steps then
  // select "Ah" of "Ah.1", which shows that the caret still works and is at the start.
  QTest::keyClicks(form->memoDisplay, "typed");
  Key(Qt::Key_Right, Qt::ShiftModifier);
  Key(Qt::Key_Right, Qt::ShiftModifier);
  EXPECT_EQ(Display(), "Ah.1");
  EXPECT_EQ(form->memoDisplay->SelectedText(), "Ah");
  // Tab must move the focus on instead of being taken by the text.
  Key(Qt::Key_Tab);
  EXPECT_NE(Focused(), "memoDisplay");
}

struct Expected {
  const char* name;
  // Design pixels, relative to the parent widget: btnSingle at (8, 16) inside GroupBox1 at (8, 0)
  // is at (16, 16) in the client. A negative width leaves the size unchecked.
  int left, top, width, height;
  // A null caption is not compared.
  const char* caption;
};

// Labels size themselves to their text, so only their left and top are fixed.
const Expected kLayout[] = {
    {"Label6", 120, 0, -1, -1, "Select both a Rhyme Type and a Vowel Sound"},
    {"GroupBox1", 8, 0, 89, 73, "Rhyme Type"},
    {"GroupBox2", 8, 72, 89, 297, "Vowel Sound"},
    {"Label7", 8, 32, -1, -1, "A"},
    {"Label8", 8, 80, -1, -1, "E"},
    {"Label9", 8, 120, -1, -1, "I"},
    {"Label10", 8, 184, -1, -1, "O"},
    {"Label11", 8, 256, -1, -1, "U"},
    {"memoDisplay", 104, 16, 481, 353, nullptr},
    {"btnSingle", 8, 16, 49, 17, "Single"},
    {"btnDouble", 8, 32, 49, 17, "Double"},
    {"btnTriple", 8, 48, 49, 17, "Triple"},
    {"btnAy", 24, 16, 49, 17, "(ay)"},
    {"btnAh", 24, 32, 49, 17, "(ah)"},
    {"btnAt", 24, 48, 49, 17, "(at)"},
    {"btnBe", 24, 72, 49, 17, "(be)"},
    {"btnEh", 24, 88, 49, 17, "(eh)"},
    {"btnEye", 24, 112, 49, 17, "(eye)"},
    {"btnIt", 24, 128, 49, 17, "(it)"},
    {"btnOh", 24, 152, 49, 17, "(oh)"},
    {"btnOb", 24, 168, 49, 17, "(ob)"},
    {"btnOod", 24, 184, 49, 17, "(ood)"},
    {"btnOw", 24, 200, 49, 17, "(ow)"},
    {"btnOy", 24, 216, 49, 17, "(oy)"},
    {"btnYou", 24, 240, 49, 17, "(you)"},
    {"btnUp", 24, 256, 49, 17, "(up)"},
    {"btnUr", 24, 272, 49, 17, "(ur)"},
};

// Labels, group boxes and buttons keep their caption under different accessors, so each class is
// tried in turn; any other widget gives a null string.
QString CaptionOf(QWidget* w) {
  if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
  if (auto* box = qobject_cast<QGroupBox*>(w)) return box->title();
  if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text();
  return {};
}

// Maximised, the client grows beyond its designed size and the controls stay as designed.
void ExpectLayout(QWidget* client, double ratio, bool maximised = false) {
  // Adding 0.5 before int() cuts off the fraction rounds to the nearest pixel. At a ratio of 1.25,
  // 49 becomes 61.25 and gives 61, while 598 becomes 747.5 and gives 748.
  auto scaled = [ratio](int v) { return int(v * ratio + 0.5); };
  for (const Expected& e : kLayout) {
    SCOPED_TRACE(e.name);
    // The search goes through all descendants, so it also finds the buttons inside the group
    // boxes.
    auto* w = client->findChild<QWidget*>(e.name);
    // A missing control ends the whole check, leaving later entries and the client's size
    // untested; the trace above names the control.
    ASSERT_TRUE(w);
    EXPECT_EQ(w->x(), scaled(e.left));
    EXPECT_EQ(w->y(), scaled(e.top));
    if (e.width >= 0) {
      EXPECT_EQ(w->size(), QSize(scaled(e.width), scaled(e.height)));
    }
    if (e.caption) {
      EXPECT_EQ(CaptionOf(w), e.caption);
    }
    // Nothing clipped: every label and button fits its text.
    if (qobject_cast<QLabel*>(w)) {
      EXPECT_GE(w->width(), w->sizeHint().width());
    }
  }
  if (maximised)
    EXPECT_TRUE(client->width() > scaled(598) && client->height() > scaled(381))
        << client->width() << "x" << client->height();
  else
    EXPECT_EQ(client->size(), QSize(scaled(598), scaled(381)));
}

TEST_F(RhymesFormTest, LayoutAsDesigned) {
  EXPECT_EQ(form->windowTitle(), "RhymesForm");
  // The frame's corner is compared, not the client's, so the title bar and borders do not shift
  // the expected point.
  EXPECT_EQ(form->frameGeometry().topLeft(), QPoint(5, 18));
  EXPECT_DOUBLE_EQ(form->ScaleRatio(), 1.0);
  ExpectLayout(form->Client(), 1.0);

  const char* const lines[] = {
      "INSTRUCTIONS",
      "",
      "To see a list of rhymes:",
      "",
      "      Mouse select one of the fifteen Vowel Sounds.",
      "",
      "      To view double or triple rhymes, then Mouse select a Rhyme Type.",
      "",
      "To see Menu items:",
      "",
      "      Select with mouse, or",
      "",
      "          Press Alt to highlight Menu Bar,",
      "          Then use arrow keys or press underlined key to highlight your menu choice.",
      "          Then press Enter to display your choice.",
      "",
      "      Return to the Rhyme list by re-selecting any Vowel Sound. ",
      "",
      "To exit the program:",
      "",
      "      Select File and then select Exit."};
  std::string expected;
  // Every line ends in CR LF, the last one too, and the trailing space after "Vowel Sound." is
  // part of the text.
  for (const char* line : lines) expected += std::string(line) + "\r\n";
  EXPECT_EQ(Display(), expected);

  // The menu bar: menus and entries in order, with their names.
  std::vector<std::string> menuBar;
  // The menus are flattened into "name=caption" strings, with entries indented by two spaces and
  // followed by a shortcut if they have one. One comparison then catches an entry that is added,
  // missing, renamed or out of order.
  for (QAction* menuAction : form->menuBar()->actions()) {
    QMenu* menu = menuAction->menu();
    menuBar.push_back(menu->objectName().toStdString() + "=" + menu->title().toStdString());
    for (QAction* entry : menu->actions())
      menuBar.push_back(
          "  " + entry->objectName().toStdString() + "=" + entry->text().toStdString() +
          (entry->shortcut().isEmpty() ? "" : " " + entry->shortcut().toString().toStdString()));
  }
  const std::vector<std::string> expectedMenus = {"File1=&File",
                                                  "  Exit1=&Copy",
                                                  "  Exit2=&Exit",
                                                  "Help1=&Searching",
                                                  "  VowelSelection1=&Vowel Selection",
                                                  "  Scrolling1=&Scrolling",
                                                  "  CopyandPaste1=&Copy and Paste",
                                                  "  FindaWord1=&Find a Word... Ctrl+F",
                                                  "Tutor1=&Tutor",
                                                  "  PoetryRules1=&Poetry Rules",
                                                  "  StanzaRules1=&Stanza Rules",
                                                  "  RhymingRules1=Rhyming Rules",
                                                  "  MeterRules1=&Meter Rules",
                                                  "RhymeChanging1=&Rhyme Changing",
                                                  "  AdditionsChanges1=Additions/&Changes",
                                                  "  AdvicetoAuthor1=&Advice to Author"};
  EXPECT_EQ(menuBar, expectedMenus);

  // Display settings users notice.
  EXPECT_TRUE(form->memoDisplay->isReadOnly());
  EXPECT_EQ(form->memoDisplay->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(form->memoDisplay->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_EQ(form->memoDisplay->font().family(), "Liberation Serif");
  EXPECT_TRUE(form->memoDisplay->font().bold());
  EXPECT_EQ(form->memoDisplay->font().pixelSize(), 12);
}

TEST_F(RhymesFormTest, FixedSizeAndMaximisedKeepsControlsInPlace) {
  const QSize size = form->size();
  // The attempt to grow the window must have no effect; only maximising may change its size.
  form->resize(size + QSize(100, 100));
  EXPECT_EQ(form->size(), size);
  form->showMaximized();
  // The window system's answer has reached the widget once it has the platform window's size.
  ASSERT_TRUE(QTest::qWaitFor([&] { return form->size() == form->windowHandle()->size(); }));
  ExpectLayout(form->Client(), 1.0, true);
}

TEST_F(RhymesFormTest, LayoutFollowsTheMeasuredTextHeight) {
  // A face that measures another text height than 16 at the window font's size.
  const QString face = QStringLiteral("DejaVu Sans");
  QFont probe(face);
  probe.setPixelSize(13);
  // The form's scale is this height over the design height. A measured height of 20 over 16 would
  // give 1.25, and the display's 12 pixel font would become 15.
  const int measured = QFontMetrics(probe).height();
  // With equal heights the ratio would be 1 and the test would prove nothing about scaling.
  ASSERT_NE(measured, Fonts::kDesignTextHeight) << "pick another face for this test";
  std::unique_ptr<TRhymesForm> scaled;
  {
    // The override lasts until the closing brace, so the form has to be built inside this block.
    // Its pointer is declared outside so that the form can be examined afterwards.
    const Fonts::StandInOverride systemFace("System", face);
    scaled = std::make_unique<TRhymesForm>();
  }
  const double ratio = double(measured) / Fonts::kDesignTextHeight;
  EXPECT_DOUBLE_EQ(scaled->ScaleRatio(), ratio);
  ExpectLayout(scaled->Client(), ratio);
  EXPECT_EQ(scaled->memoDisplay->font().pixelSize(), int(12 * ratio + 0.5));
  // The radio circles grow with the buttons, as Qt's own scaling would have them.
  EXPECT_EQ(scaled->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr,
                                         scaled->findChild<QWidget*>("btnDouble")),
            qRound(12 * ratio));
  EXPECT_EQ(scaled->pos(), QPoint(5, 18));  // the screen position is not scaled
}

TEST_F(RhymesFormTest, ExitAndClosingPostTheQuitRequest) {
  // Set up before Exit is chosen, so that it counts every aboutToQuit from there on; one choice
  // must give exactly one.
  QSignalSpy quitTaken(qApp, &QCoreApplication::aboutToQuit);
  Choose("Exit2");
  EXPECT_TRUE(form->isVisible());  // the request hides nothing
  EXPECT_TRUE(QuitRequested());
  EXPECT_EQ(quitTaken.count(), 1);

  // Closing the window goes the same way as Exit: it asks the program to quit and leaves the
  // window visible.
  form->close();
  EXPECT_TRUE(form->isVisible());
  EXPECT_TRUE(QuitRequested());
}

}  // namespace
