// A long seeded walk of clicks and keys over both windows, the menus and the error box, with
// page files that are fine, missing, too large, a directory or a FIFO. After every step the
// program must still be in a state the user could have reached, with no page file left open.
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string_view>

#include "ShellFixture.h"
#include "TButton.h"
#include "TGroupBox.h"
#include "TRadioButton.h"
#include "Tables.h"

namespace {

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

class RandomWalk : public ShellTest {
 public:
  void SetUp() override {
    ShellTest::SetUp();
    MakeTroublesomePages();
  }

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
        TRadioButton* b = buttons[static_cast<qsizetype>(pick(buttons.size()))];
        QTest::mouseClick(b, Qt::LeftButton, {}, {b->width() - 7, b->height() / 2});
        break;
      }
      case 3:
      case 4: {
        QAction* entry = entries[static_cast<qsizetype>(pick(entries.size()))];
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
  }
};

TEST_F(RandomWalk, ThousandSteps) {
  const char* given = std::getenv("VERSEWELL_WALK_SEED");
  const unsigned seed = given ? unsigned(std::strtoul(given, nullptr, 10)) : std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed) + " (rerun with VERSEWELL_WALK_SEED)");
  std::mt19937 rng(seed);
  int starts = 1;
  for (int step = 0; step < 1000; ++step) {
    Step(rng);
    if (QuitRequested()) {
      // The program would end here; start it again.
      Restart();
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
}

}  // namespace
