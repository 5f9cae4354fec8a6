// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

// A long seeded walk of clicks and keys over both windows, the menus and the error box, with
// page files that are fine, missing, too large, a directory or a FIFO. After every step the
// program must still be in a state the user could have reached, show the page that the choices
// so far ask for (or nothing, with the right message, when it cannot be shown), and hold no page
// file open. VERSEWELL_WALK_SEED and VERSEWELL_WALK_STEPS make other walks.
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <string_view>

#include "ShellFixture.h"
#include "TButton.h"
#include "TGroupBox.h"
#include "TMemo.h"
#include "TRadioButton.h"
#include "Tables.h"

namespace {

// What the display and the error box show for each page that MakeTroublesomePages spoils; every
// other page shows its own name.
struct Shown {
  const char* display;
  const char* box;  // nullptr: none
};
const std::map<std::string, Shown> kTroublesome = {
    {"A.2", {"", "File not found."}},       {"E.1", {"", "Text greater than 32K."}},
    {"It.3", {"", "File access denied."}},  {"Oy.1", {"", "File access denied."}},
    {"Vowel.Txt", {"", "File not found."}}, {"Ur.3", {"", nullptr}},
};

void MakeTroublesomePages() {
  std::filesystem::remove("A.2");             // missing
  WriteFile("E.1", std::string(32759, 'e'));  // too large
  std::filesystem::remove("It.3");
  std::filesystem::create_directory("It.3");  // a directory
  std::filesystem::remove("Oy.1");
  ::mkfifo("Oy.1", 0600);                // a FIFO
  std::filesystem::remove("Vowel.Txt");  // a missing help page
  WriteFile("Ur.3", "");                 // empty
}

// Descriptors of this process that point into `dir`.
int DescriptorsInto(const std::filesystem::path& dir) {
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    std::error_code error;
    const auto target = std::filesystem::read_symlink(entry.path(), error);
    if (!error && target.string().rfind(dir.string(), 0) == 0) ++count;
  }
  return count;
}

bool InTable(std::string_view value, bool vowel) {
  if (value.empty()) return true;
  if (vowel) {
    for (const auto& row : kVowelSounds)
      if (row.code == value) return true;
  } else {
    for (const auto& row : kRhymeKinds)
      if (row.digit == value) return true;
  }
  return false;
}

unsigned FromEnvironment(const char* name, unsigned fallback) {
  const char* given = std::getenv(name);
  return given ? static_cast<unsigned>(std::strtoul(given, nullptr, 10)) : fallback;
}

class RandomWalk : public ShellTest {
 public:
  void SetUp() override {
    ShellTest::SetUp();
    MakeTroublesomePages();
    Watch();
  }

  // The oracle: follows each radio button that becomes checked and each menu entry chosen, as
  // the user would see them, and works out the page that must show.
  void Watch() {
    vowelCode_.clear();
    rhymeType_.clear();
    expectedBoxes_.clear();
    boxesSeen_ = boxes.size();
    expectedDisplay_ = Display();  // the instructions, until a page is asked for
    for (TRadioButton* b : RhymesForm->findChildren<TRadioButton*>())
      QObject::connect(b, &QAbstractButton::toggled, b, [this, b](bool checked) {
        if (checked) Asked(b->objectName().toStdString());
      });
    for (QAction* entry : RhymesForm->findChildren<QAction*>())
      QObject::connect(entry, &QAction::triggered, entry,
                       [this, entry] { Asked(entry->objectName().toStdString()); });
  }

  void Asked(const std::string& control) {
    std::string page;
    for (const auto& row : kVowelSounds)
      if (row.button == control) vowelCode_ = row.code;
    for (const auto& row : kRhymeKinds)
      if (row.button == control) rhymeType_ = row.digit;
    for (const auto& row : kHelpPages)
      if (row.entry == control) page = row.file;
    const bool choice = !page.empty() || control.rfind("btn", 0) == 0;
    if (!choice) return;  // Copy or Exit
    ++pagesAsked;
    if (page.empty())
      page =
          (vowelCode_.empty() ? "A" : vowelCode_) + "." + (rhymeType_.empty() ? "1" : rhymeType_);
    const auto spoilt = kTroublesome.find(page);
    expectedDisplay_ = spoilt == kTroublesome.end() ? page : spoilt->second.display;
    if (spoilt != kTroublesome.end() && spoilt->second.box)
      expectedBoxes_.push_back(spoilt->second.box);
  }

  int pagesAsked = 0;

  std::string Display() const { return RhymesForm->findChild<TMemo*>("memoDisplay")->Lines.Text(); }

  void Step(std::mt19937& rng) {
    auto pick = [&rng](std::size_t n) { return static_cast<std::size_t>(rng() % n); };
    const auto buttons = RhymesForm->findChildren<TRadioButton*>();
    const auto entries = RhymesForm->findChildren<QAction*>();
    static const Qt::Key kKeys[] = {Qt::Key_Tab,   Qt::Key_Backtab, Qt::Key_Up,
                                    Qt::Key_Down,  Qt::Key_Left,    Qt::Key_Right,
                                    Qt::Key_Space, Qt::Key_Return,  Qt::Key_Escape,
                                    Qt::Key_C,     Qt::Key_Home,    Qt::Key_PageDown};
    switch (pick(10)) {
      case 0:
      case 1:
      case 2: {
        TRadioButton* b =
            buttons[static_cast<qsizetype>(pick(static_cast<std::size_t>(buttons.size())))];
        QTest::mouseClick(b, Qt::LeftButton, {}, {b->width() - 7, b->height() / 2});
        break;
      }
      case 3:
      case 4: {
        QAction* entry =
            entries[static_cast<qsizetype>(pick(static_cast<std::size_t>(entries.size())))];
        // Exit is rare, so that walks get long between start-ups.
        if (entry->objectName() == "Exit2" && pick(20) != 0) break;
        entry->trigger();
        break;
      }
      case 5:
      case 6: {
        if (QWidget* focus = QApplication::focusWidget()) {
          const Qt::Key key = kKeys[pick(std::size(kKeys))];
          if (key == Qt::Key_Return && pick(4) != 0) break;  // Enter on the title page ends it
          QTest::keyClick(focus, key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        }
        break;
      }
      case 7:
        RhymesForm->activateWindow();
        break;
      case 8:
        if (TitleForm->isVisible()) {
          if (pick(2))
            QTest::mouseClick(TitleForm->btnContinue, Qt::LeftButton);
          else
            TitleForm->close();
        }
        break;
      case 9:
        if (pick(30) == 0) RhymesForm->close();
        break;
    }
  }

  void ExpectInvariants() {
    EXPECT_TRUE(Rimescrn::PageName.empty());
    EXPECT_TRUE(InTable(Rimescrn::VowelCode, true)) << Rimescrn::VowelCode;
    EXPECT_TRUE(InTable(Rimescrn::RhymeType, false)) << Rimescrn::RhymeType;
    int rhymeChecked = 0, vowelChecked = 0;
    for (auto* b : RhymesForm->findChildren<TRadioButton*>())
      if (b->Checked())
        ++(b->parentWidget() == static_cast<QWidget*>(RhymesForm->GroupBox1) ? rhymeChecked
                                                                             : vowelChecked);
    EXPECT_EQ(rhymeChecked, 1);
    EXPECT_LE(vowelChecked, 1);
    EXPECT_EQ(DescriptorsInto(dir_.path()), 0) << "a page file was left open";

    EXPECT_EQ(Display(), expectedDisplay_);
    std::vector<std::string> shown;
    for (std::size_t i = boxesSeen_; i < boxes.size(); ++i)
      shown.push_back(boxes[i].text.toStdString());
    EXPECT_EQ(shown, expectedBoxes_) << "error boxes of the step";
    boxesSeen_ = boxes.size();
    expectedBoxes_.clear();
  }

 private:
  std::string vowelCode_, rhymeType_;
  std::string expectedDisplay_;
  std::vector<std::string> expectedBoxes_;
  std::size_t boxesSeen_ = 0;
};

TEST_F(RandomWalk, SeededSteps) {
  // Fixed unless asked otherwise, so that a failure in CI is the same failure on a desk.
  const unsigned seed = FromEnvironment("VERSEWELL_WALK_SEED", 20261222);
  const unsigned steps = FromEnvironment("VERSEWELL_WALK_STEPS", 1000);
  std::printf("random walk: seed %u, %u steps (VERSEWELL_WALK_SEED, VERSEWELL_WALK_STEPS)\n", seed,
              steps);
  SCOPED_TRACE("seed " + std::to_string(seed) + " (rerun with VERSEWELL_WALK_SEED)");
  RecordProperty("seed", static_cast<int>(seed));
  std::mt19937 rng(seed);
  int starts = 1;
  for (unsigned step = 0; step < steps; ++step) {
    Step(rng);
    if (QuitRequested()) {
      // The program would end here; start it again.
      Restart();
      Watch();
      ++starts;
      continue;
    }
    ExpectInvariants();
    if (HasFailure()) {
      ADD_FAILURE() << "after step " << step;
      break;
    }
  }
  RecordProperty("starts", starts);
  RecordProperty("error_boxes", static_cast<int>(boxes.size()));
  RecordProperty("pages_asked", pagesAsked);
}

}  // namespace
