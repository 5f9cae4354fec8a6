// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

#include "Rimescrn.h"

#include "Finder.h"
#include "LoadFile.h"
#include "TApplication.h"
#include "TGroupBox.h"
#include "TLabel.h"
#include "TMemo.h"
#include "TMenu.h"
#include "TRadioButton.h"
#include "Tables.h"

// Builds the main window from constant tables and turns its clicks into calls of the Rimescrn
// functions. The constructor makes the widgets and menus, sets the starting choices and only then
// binds the handlers. From there a button or help entry passes its table row to Rimescrn together
// with the form, and results come back through the three PageWindow overrides, which uncheck vowel
// buttons and change memoDisplay. Find a Word, copying and exit go elsewhere: to finder_, to the
// display and to Application.
TRhymesForm* RhymesForm = nullptr;

namespace {

constexpr FontSpec kWindowFont{"System", -13};
constexpr FontSpec kRhymeTypeFont{"Times New Roman", -12};
constexpr FontSpec kVowelSoundFont{"Times New Roman", -13};
constexpr FontSpec kButtonFont{"Times New Roman", -11};
constexpr FontSpec kDisplayFont{"Times New Roman", -12, true};

// The display's right edge is at 104 + 481 = 585 and its bottom at 16 + 353 = 369, which leaves
// margins of 13 and 12 inside this client area. The vowel group ends at 72 + 297 = 369 too, so a
// change of height has to move both.
constexpr int kClientWidth = 598;
constexpr int kClientHeight = 381;
constexpr int kButtonWidth = 49;
constexpr int kButtonHeight = 17;

// Tops of the radio buttons, in the order of their tables; lefts are the same within a group.
constexpr int kRhymeButtonLeft = 8;
// Steps of 16 under a height of 17 make neighbouring buttons share one row of pixels.
constexpr std::array<int, 3> kRhymeButtonTops = {16, 32, 48};
constexpr int kVowelButtonLeft = 24;
// The step is 16 within a letter's sounds and 24 where the next letter begins: (at) at 48 is
// followed by (be) at 72. A sound added to or moved in kVowelSounds needs its top changed at the
// same place here.
constexpr std::array<int, 15> kVowelButtonTops = {16,  32,  48,  72,  88,  112, 128, 152,
                                                  168, 184, 200, 216, 240, 256, 272};

// One group's radio buttons, in the order of its table, all at one left.
template <class Row, std::size_t N>
std::array<TRadioButton*, N> MakeRadioButtons(QWidget* group, const std::array<Row, N>& rows,
                                              int left, const std::array<int, N>& tops) {
  // N is deduced from both the rows and the tops, so a table and a list of tops of different
  // lengths do not compile. The result keeps the table's order, which lets callers index it with
  // the row enums. The names go in through data(), which works because the table entries are whole
  // string literals and so end in a NUL.
  std::array<TRadioButton*, N> buttons{};
  for (std::size_t i = 0; i < N; ++i)
    buttons[i] = new TRadioButton(group, rows[i].button.data(), rows[i].caption,
                                  {left, tops[i], kButtonWidth, kButtonHeight}, kButtonFont);
  return buttons;
}

// Each letter stands midway between the first and last button of its sounds: O has buttons from
// 152 to 216, so its top is (152 + 216) / 2 = 184.
struct LetterLabel {
  const char* name;
  const char* caption;
  Bounds bounds;
};
// clang-format off
constexpr LetterLabel kLetterLabels[] = {
    {"Label7", "A", {8, 32, 10, 15}},
    {"Label8", "E", {8, 80, 7, 15}},
    {"Label9", "I", {8, 120, 16, 15}},
    {"Label10", "O", {8, 184, 9, 15}},
    {"Label11", "U", {8, 256, 9, 15}},
};
// clang-format on

constexpr std::string_view kInstructions[] = {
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
    "      Select File and then select Exit.",
};

// The caption is also a key: the constructor puts a help page under the menu whose caption equals
// the page's menu text in Tables.h, ampersand included. Change the two together.
struct MenuRow {
  const char* name;
  const char* caption;
};
// The order matters beyond the look of the menu bar, since the constructor adds entries to
// menus[0] and menus[1] by position.
constexpr MenuRow kMenus[] = {
    {"File1", "&File"},
    {"Help1", "&Searching"},
    {"Tutor1", "&Tutor"},
    {"RhymeChanging1", "&Rhyme Changing"},
};

// The names must stay the same as those the constructor gives the buttons and menu entries, which
// come from Tables.h except for Exit1, Exit2 and FindaWord1.
constexpr HandlerBinding<TRhymesForm> kHandlers[] = {
    {"btnSingle", &TRhymesForm::btnSingleClick},
    {"btnDouble", &TRhymesForm::btnDoubleClick},
    {"btnTriple", &TRhymesForm::btnTripleClick},
    {"btnAy", &TRhymesForm::btnAyClick},
    {"btnAh", &TRhymesForm::btnAhClick},
    {"btnAt", &TRhymesForm::btnAtClick},
    {"btnBe", &TRhymesForm::btnBeClick},
    {"btnEh", &TRhymesForm::btnEhClick},
    {"btnEye", &TRhymesForm::btnEyeClick},
    {"btnIt", &TRhymesForm::btnItClick},
    {"btnOh", &TRhymesForm::btnOhClick},
    {"btnOb", &TRhymesForm::btnObClick},
    {"btnOod", &TRhymesForm::btnOodClick},
    {"btnOw", &TRhymesForm::btnOwClick},
    {"btnOy", &TRhymesForm::btnOyClick},
    {"btnYou", &TRhymesForm::btnYouClick},
    {"btnUp", &TRhymesForm::btnUpClick},
    {"btnUr", &TRhymesForm::btnUrClick},
    {"Exit1", &TRhymesForm::Exit1Click},
    {"Exit2", &TRhymesForm::Exit2Click},
    {"VowelSelection1", &TRhymesForm::VowelSelection1Click},
    {"Scrolling1", &TRhymesForm::Scrolling1Click},
    {"CopyandPaste1", &TRhymesForm::CopyandPaste1Click},
    {"PoetryRules1", &TRhymesForm::PoetryRules1Click},
    {"StanzaRules1", &TRhymesForm::StanzaRules1Click},
    {"RhymingRules1", &TRhymesForm::RhymingRules1Click},
    {"MeterRules1", &TRhymesForm::MeterRules1Click},
    {"AdditionsChanges1", &TRhymesForm::AdditionsChanges1Click},
    {"AdvicetoAuthor1", &TRhymesForm::AdvicetoAuthor1Click},
    {"FindaWord1", &TRhymesForm::FindaWord1Click},
};

}  // namespace

TRhymesForm::TRhymesForm() : TForm("RhymesForm", "RhymesForm", kWindowFont) {
  QWidget* client = Client();
  // Made in tab order, which is also Qt's focus chain.
  Label6 =
      new TLabel(client, "Label6", "Select both a Rhyme Type and a Vowel Sound", {120, 0, 297, 16});
  GroupBox1 = new TGroupBox(client, "GroupBox1", "Rhyme Type", {8, 0, 89, 73}, kRhymeTypeFont);
  const auto rhymeButtons =
      MakeRadioButtons(GroupBox1, kRhymeKinds, kRhymeButtonLeft, kRhymeButtonTops);
  // The enum values are row numbers of kRhymeKinds, so these lines hold only while the enum and
  // the table keep the same order.
  btnSingle = rhymeButtons[kSingle];
  btnDouble = rhymeButtons[kDouble];
  btnTriple = rhymeButtons[kTriple];

  GroupBox2 = new TGroupBox(client, "GroupBox2", "Vowel Sound", {8, 72, 89, 297}, kVowelSoundFont);
  // Collected here first because the labels are made in a loop but kept in separate fields.
  TLabel* letters[std::size(kLetterLabels)];
  for (std::size_t i = 0; i < std::size(kLetterLabels); ++i) {
    const LetterLabel& row = kLetterLabels[i];
    // Label7 has a font of its own, the same as the group's; the others take the group's.
    letters[i] = new TLabel(GroupBox2, row.name, row.caption, row.bounds,
                            i == 0 ? &kVowelSoundFont : nullptr);
  }
  Label7 = letters[0];
  Label8 = letters[1];
  Label9 = letters[2];
  Label10 = letters[3];
  Label11 = letters[4];
  vowelButtons_ = MakeRadioButtons(GroupBox2, kVowelSounds, kVowelButtonLeft, kVowelButtonTops);
  // The named fields point to the same buttons as vowelButtons_. The array is what
  // UncheckVowelButton uses to reach a button by its row.
  btnAy = vowelButtons_[kAy];
  btnAh = vowelButtons_[kAh];
  btnAt = vowelButtons_[kAt];
  btnBe = vowelButtons_[kBe];
  btnEh = vowelButtons_[kEh];
  btnEye = vowelButtons_[kEye];
  btnIt = vowelButtons_[kIt];
  btnOh = vowelButtons_[kOh];
  btnOb = vowelButtons_[kOb];
  btnOod = vowelButtons_[kOod];
  btnOw = vowelButtons_[kOw];
  btnOy = vowelButtons_[kOy];
  btnYou = vowelButtons_[kYou];
  btnUp = vowelButtons_[kUp];
  btnUr = vowelButtons_[kUr];

  memoDisplay = new TMemo(client, "memoDisplay", {104, 16, 481, 353}, kDisplayFont);
  // What a screen reader names the display by.
  memoDisplay->setAccessibleName(QStringLiteral("Rhyme list or help page"));
  memoDisplay->Lines.Assign(kInstructions);

  MainMenu1 = std::make_unique<TMainMenu>(this, "MainMenu1");
  QMenu* menus[std::size(kMenus)];
  for (std::size_t i = 0; i < std::size(kMenus); ++i)
    menus[i] = MainMenu1->AddMenu(kMenus[i].name, kMenus[i].caption);
  MainMenu1->AddItem(menus[0], "Exit1", "&Copy");
  MainMenu1->AddItem(menus[0], "Exit2", "&Exit");
  for (const HelpPage& page : kHelpPages) {
    // Stays null if no caption matches. Each menu text in kHelpPages now has its match in kMenus,
    // so a new page needs one as well.
    QMenu* menu = nullptr;
    for (std::size_t i = 0; i < std::size(kMenus); ++i)
      if (page.menu == kMenus[i].caption) menu = menus[i];
    MainMenu1->AddItem(menu, page.entry.data(), page.caption);
  }
  // From a word to its rhymes; the last entry of "&Searching".
  MainMenu1->AddItem(menus[1], "FindaWord1", "&Find a Word...", QKeySequence(Qt::CTRL | Qt::Key_F));
  // RhymesForm is still null while the constructor runs, so the form is handed over as *this.
  // Being made before the handlers are bound, finder_ is there for the first FindaWord1Click.
  finder_ = std::make_unique<Finder>(*this);

  // Checked before any handler is bound, so nothing runs at start.
  btnSingle->SetChecked(true);
  btnAy->SetChecked(true);
  BindHandlers(this, kHandlers);

  SetDesignedPosition(5, 18);
  FinishLayout(kClientWidth, kClientHeight);
}

// Defined here, where Finder.h is included, because the header only declares Finder and a
// unique_ptr needs the whole type to delete it. The comparison keeps a second form's end from
// clearing the pointer to the main one.
TRhymesForm::~TRhymesForm() {
  if (RhymesForm == this) RhymesForm = nullptr;
}

// PageWindow is a private base, so the form can be passed as one only from inside its own members,
// as here and in the handlers below.
void TRhymesForm::LoadFile(ShortString requested) { Rimescrn::LoadFile(requested, *this); }

// The row must be below 15, as the array does not check its index.
void TRhymesForm::UncheckVowelButton(std::size_t row) { vowelButtons_[row]->SetChecked(false); }
void TRhymesForm::ClearDisplay() { memoDisplay->Lines.Clear(); }
void TRhymesForm::SetDisplayText(std::string_view text) { memoDisplay->Lines.SetText(text); }

// Sender is ignored in these handlers: which row was chosen is fixed by the handler itself, so
// each must be bound to the button of that row.
void TRhymesForm::btnSingleClick(TObject*) { Rimescrn::RhymeTypeChosen(kSingle, *this); }
void TRhymesForm::btnDoubleClick(TObject*) { Rimescrn::RhymeTypeChosen(kDouble, *this); }
void TRhymesForm::btnTripleClick(TObject*) { Rimescrn::RhymeTypeChosen(kTriple, *this); }
void TRhymesForm::btnAyClick(TObject*) { Rimescrn::VowelChosen(kAy, *this); }
void TRhymesForm::btnAhClick(TObject*) { Rimescrn::VowelChosen(kAh, *this); }
void TRhymesForm::btnAtClick(TObject*) { Rimescrn::VowelChosen(kAt, *this); }
void TRhymesForm::btnBeClick(TObject*) { Rimescrn::VowelChosen(kBe, *this); }
void TRhymesForm::btnEhClick(TObject*) { Rimescrn::VowelChosen(kEh, *this); }
void TRhymesForm::btnEyeClick(TObject*) { Rimescrn::VowelChosen(kEye, *this); }
void TRhymesForm::btnItClick(TObject*) { Rimescrn::VowelChosen(kIt, *this); }
void TRhymesForm::btnOhClick(TObject*) { Rimescrn::VowelChosen(kOh, *this); }
void TRhymesForm::btnObClick(TObject*) { Rimescrn::VowelChosen(kOb, *this); }
void TRhymesForm::btnOodClick(TObject*) { Rimescrn::VowelChosen(kOod, *this); }
void TRhymesForm::btnOwClick(TObject*) { Rimescrn::VowelChosen(kOw, *this); }
void TRhymesForm::btnOyClick(TObject*) { Rimescrn::VowelChosen(kOy, *this); }
void TRhymesForm::btnYouClick(TObject*) { Rimescrn::VowelChosen(kYou, *this); }
void TRhymesForm::btnUpClick(TObject*) { Rimescrn::VowelChosen(kUp, *this); }
void TRhymesForm::btnUrClick(TObject*) { Rimescrn::VowelChosen(kUr, *this); }
// Help handlers leave VowelCode and RhymeType to the rhyme list, so a later vowel click still uses
// the rhyme type chosen before.
void TRhymesForm::VowelSelection1Click(TObject*) {
  Rimescrn::HelpPageChosen(kVowelSelection, *this);
}
void TRhymesForm::Scrolling1Click(TObject*) { Rimescrn::HelpPageChosen(kScrolling, *this); }
void TRhymesForm::CopyandPaste1Click(TObject*) { Rimescrn::HelpPageChosen(kCopyandPaste, *this); }
void TRhymesForm::PoetryRules1Click(TObject*) { Rimescrn::HelpPageChosen(kPoetryRules, *this); }
void TRhymesForm::StanzaRules1Click(TObject*) { Rimescrn::HelpPageChosen(kStanzaRules, *this); }
void TRhymesForm::RhymingRules1Click(TObject*) { Rimescrn::HelpPageChosen(kRhymingRules, *this); }
void TRhymesForm::MeterRules1Click(TObject*) { Rimescrn::HelpPageChosen(kMeterRules, *this); }
void TRhymesForm::AdditionsChanges1Click(TObject*) {
  Rimescrn::HelpPageChosen(kAdditionsChanges, *this);
}
void TRhymesForm::AdvicetoAuthor1Click(TObject*) {
  Rimescrn::HelpPageChosen(kAdvicetoAuthor, *this);
}

void TRhymesForm::FindaWord1Click(TObject*) { finder_->Open(); }

// Despite its name, Exit1 is the entry captioned "&Copy"; the one that ends the program is Exit2.
void TRhymesForm::Exit1Click(TObject*) { memoDisplay->CopyToClipboard(); }
void TRhymesForm::Exit2Click(TObject*) { Application->Terminate(); }
