// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QMenuBar>

#include "CaseName.h"
#include "Exceptions.h"
#include "ShellFixture.h"
#include "StartupTuning.h"
#include "TButton.h"
#include "TLabel.h"
#include "TMemo.h"
#include "TRadioButton.h"

namespace {

// Runs the program's two windows, TitleForm and RhymesForm, through start-up, keys, mouse, error
// boxes, minimising and shutdown. Each test gets a freshly started program from the ShellTest
// fixture and reaches it through the globals Application, TitleForm and RhymesForm. Error boxes
// never wait for a user: the fixture's hook records them in boxes and clicks OK, so
// HandleException can be called and its effects checked in the next statement. Window activation
// and painting arrive through the event loop, so tests wait for them before checking. kPatience is
// the longer wait given to a quit that a key press sets off.
constexpr std::chrono::seconds kPatience(5);

TEST_F(ShellTest, StartUpState) {
  EXPECT_EQ(Application->Title(), "Versewell");
  EXPECT_EQ(Application->MainForm(), RhymesForm);
  EXPECT_STREQ(RhymesForm->metaObject()->className(), "TRhymesForm");
  EXPECT_STREQ(TitleForm->metaObject()->className(), "TTitleForm");
  EXPECT_TRUE(RhymesForm->isVisible());
  EXPECT_TRUE(TitleForm->isVisible());
  // The title page is in front but not modal, so the main window can be used behind it.
  EXPECT_EQ(QApplication::activeWindow(), TitleForm);
  EXPECT_FALSE(TitleForm->isModal());
  EXPECT_EQ(Focused(), "btnContinue");

  EXPECT_EQ(TitleForm->windowTitle(), "Title Page");
  // The position is that of the window with its frame, while the size below is that of the client
  // area alone.
  EXPECT_EQ(TitleForm->frameGeometry().topLeft(), QPoint(6, 21));
  EXPECT_EQ(TitleForm->Client()->size(), QSize(598, 397));
  struct Row {
    QWidget* control;
    QRect place;  // labels size themselves: their width and height are not checked
    QString caption;
  };
  const Row rows[] = {
      {TitleForm->lblTitle, {184, 32, 0, 0}, "VERSEWELL"},
      {TitleForm->Label3, {256, 64, 0, 0}, "Version 2.0"},
      {TitleForm->btnContinue, {256, 336, 105, 41}, "&Continue"},
      {TitleForm->btnExit, {424, 336, 81, 41}, "E&xit"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.caption.toStdString());
    EXPECT_EQ(row.control->pos(), row.place.topLeft());
    // The cast gives null for a label, which sends it to the branch without a size check.
    if (auto* button = qobject_cast<QPushButton*>(row.control)) {
      EXPECT_EQ(row.control->size(), row.place.size());
      EXPECT_EQ(button->text(), row.caption);
      // A button's size is fixed, and it may be up to 10 pixels narrower than its hint: at a width
      // of 105 a hint of 115 still passes.
      EXPECT_GE(row.control->width(), row.control->sizeHint().width() - 10);
    } else {
      EXPECT_EQ(qobject_cast<QLabel*>(row.control)->text(), row.caption);
      // A label narrower than its hint would cut off its text.
      EXPECT_GE(row.control->width(), row.control->sizeHint().width());
    }
  }
  EXPECT_TRUE(TitleForm->lblTitle->font().bold());
  // pixelSize is -1 for a font set in points, so this also checks that the size was given in
  // pixels.
  EXPECT_EQ(TitleForm->lblTitle->font().pixelSize(), 27);
  EXPECT_EQ(TitleForm->btnContinue->font().pixelSize(), 19);
}

// The window icon is the desktop's icon at its small sizes, pixel for pixel.
TEST_F(ShellTest, WindowIcon) {
  const QIcon icon = QApplication::windowIcon();
  EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}}));
  for (int size : {16, 32, 48}) {
    SCOPED_TRACE(size);
    // Both %1 markers take the same number, so 16 gives the folder 16x16.
    const QImage file(
        QString::fromUtf8(VERSEWELL_ICON_DIR "/%1x%1/apps/org.versewell.versewell.png").arg(size));
    // A file that cannot be loaded gives a null image; stopping here names that cause instead of a
    // pixel mismatch.
    ASSERT_FALSE(file.isNull());
    // Both images are brought to one format, since equal pixels held in different formats can
    // compare unequal.
    EXPECT_EQ(icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
              file.convertToFormat(QImage::Format_ARGB32_Premultiplied));
  }
  // Equal cache keys mean that the window shares the application's icon, not merely one that looks
  // the same.
  EXPECT_EQ(RhymesForm->windowIcon().cacheKey(), icon.cacheKey());
}

// The windowing system reports the main window ready first, but the title page in front of it
// is what the user sees: it is drawn first, and the main window right after.
TEST_F(ShellTest, TheTitlePageIsDrawnBeforeTheMainWindow) {
  // Lives until the end of the test, so it is in force while Restart starts the program again.
  const StartupTuning::AsOnX11 tuned;
  // Notes each form's name at its first paint only; without the search, two paints of the title
  // page would already make the count of two that ends the wait. The forms are compared through
  // the globals at the time of each event, so those made by Restart are recognised. Returning
  // false lets the event go on to its widget.
  struct FirstPaints : QObject {
    std::vector<std::string> forms;
    bool eventFilter(QObject* watched, QEvent* event) override {
      if (event->type() == QEvent::Paint && (watched == RhymesForm || watched == TitleForm) &&
          std::find(forms.begin(), forms.end(), watched->objectName().toStdString()) == forms.end())
        forms.push_back(watched->objectName().toStdString());
      return false;
    }
  } paints;
  // A filter on the application object sees events for widgets that do not exist yet. It has to be
  // in place before Restart, or the first paints could be missed.
  qApp->installEventFilter(&paints);
  Restart();
  EXPECT_TRUE(QTest::qWaitFor([&] { return paints.forms.size() == 2; }));
  qApp->removeEventFilter(&paints);
  EXPECT_EQ(paints.forms, (std::vector<std::string>{"TitleForm", "RhymesForm"}));
}

struct KeyCase {
  const char* what;
  std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
  const char* outcome;  // "continue", "exit", or the control that has the focus after
};
void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.what; }

// Enter presses the button that has the focus: after one Tab that is btnExit, so "Tab then Enter"
// ends the program. With two buttons in the ring, one step either way from btnContinue reaches
// btnExit and two steps come back. Shift+Tab is sent as Key_Backtab, the key Qt reports for it.
const KeyCase kTitleKeys[] = {
    {"Enter", {{Qt::Key_Return, Qt::NoModifier}}, "continue"},
    {"keypad Enter", {{Qt::Key_Enter, Qt::KeypadModifier}}, "continue"},
    {"Space", {{Qt::Key_Space, Qt::NoModifier}}, "continue"},
    {"c", {{Qt::Key_C, Qt::NoModifier}}, "continue"},
    {"C", {{Qt::Key_C, Qt::ShiftModifier}}, "continue"},
    {"Alt+C", {{Qt::Key_C, Qt::AltModifier}}, "continue"},
    {"x", {{Qt::Key_X, Qt::NoModifier}}, "exit"},
    {"X", {{Qt::Key_X, Qt::ShiftModifier}}, "exit"},
    {"Alt+X", {{Qt::Key_X, Qt::AltModifier}}, "exit"},
    {"Tab then Enter", {{Qt::Key_Tab, Qt::NoModifier}, {Qt::Key_Return, Qt::NoModifier}}, "exit"},
    {"Escape does nothing", {{Qt::Key_Escape, Qt::NoModifier}}, "btnContinue"},
    {"Tab", {{Qt::Key_Tab, Qt::NoModifier}}, "btnExit"},
    {"Tab wraps", {{Qt::Key_Tab, Qt::NoModifier}, {Qt::Key_Tab, Qt::NoModifier}}, "btnContinue"},
    {"Shift+Tab wraps", {{Qt::Key_Backtab, Qt::ShiftModifier}}, "btnExit"},
    {"Right", {{Qt::Key_Right, Qt::NoModifier}}, "btnExit"},
    {"Down", {{Qt::Key_Down, Qt::NoModifier}}, "btnExit"},
    {"Left wraps", {{Qt::Key_Left, Qt::NoModifier}}, "btnExit"},
    {"Up wraps", {{Qt::Key_Up, Qt::NoModifier}}, "btnExit"},
    {"Right wraps",
     {{Qt::Key_Right, Qt::NoModifier}, {Qt::Key_Right, Qt::NoModifier}},
     "btnContinue"},
};

class TitlePageKeys : public ShellTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(TitlePageKeys, Outcome) {
  const KeyCase& c = GetParam();
  // The focus is looked up again for each key, so a second key goes to the control that the first
  // one moved to.
  for (const auto& [key, modifiers] : c.keys)
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
  // Alt and a letter press the button through Qt's mnemonic, which clicks it a moment later.
  const std::string outcome = c.outcome;
  if (outcome == "exit") {
    // The wait covers the delayed click of a mnemonic such as Alt+X.
    EXPECT_TRUE(QuitRequested(kPatience));
  } else if (outcome == "continue") {
    // Waiting for the page to hide comes first, so a delayed click has had its effect before the
    // check that no quit was asked for.
    EXPECT_TRUE(QTest::qWaitFor([] { return !TitleForm->isVisible(); }));
    EXPECT_FALSE(QuitRequested());
    EXPECT_TRUE(QTest::qWaitForWindowActive(RhymesForm));
  } else {
    EXPECT_FALSE(QuitRequested());
    EXPECT_TRUE(TitleForm->isVisible());
    // Any other outcome is the object name of the button expected to hold the focus.
    EXPECT_EQ(Focused(), outcome);
  }
}

INSTANTIATE_TEST_SUITE_P(Keys, TitlePageKeys, ::testing::ValuesIn(kTitleKeys),
                         [](const auto& testCase) { return CaseName(testCase.param.what); });

TEST_F(ShellTest, ContinueHidesTheTitlePageForGood) {
  QTest::mouseClick(TitleForm->btnContinue, Qt::LeftButton);
  EXPECT_FALSE(TitleForm->isVisible());
  EXPECT_TRUE(QTest::qWaitForWindowActive(RhymesForm));
  EXPECT_FALSE(QuitRequested());
  EXPECT_FALSE(TitleForm->isVisible());  // nothing brings it back
}

TEST_F(ShellTest, ClosingTheTitlePageOnlyHidesIt) {
  // The form is hidden and not destroyed, as the next line still uses it.
  TitleForm->close();  // from its system menu
  EXPECT_FALSE(TitleForm->isVisible());
  EXPECT_TRUE(QTest::qWaitForWindowActive(RhymesForm));
  EXPECT_FALSE(QuitRequested());
}

TEST_F(ShellTest, ExitOnTheTitlePageEndsTheProgram) {
  QTest::mouseClick(TitleForm->btnExit, Qt::LeftButton);
  EXPECT_TRUE(QuitRequested());
}

TEST_F(ShellTest, ClosingTheMainWindowEndsTheProgram) {
  RhymesForm->close();                   // while the title page is still shown
  EXPECT_TRUE(RhymesForm->isVisible());  // it stays on screen until the shutdown
  EXPECT_TRUE(QuitRequested());
}

TEST_F(ShellTest, ExitInTheMenuEndsTheProgram) {
  // Triggering the action by its object name needs no open menu.
  RhymesForm->findChild<QAction*>("Exit2")->trigger();
  EXPECT_TRUE(QuitRequested());
}

TEST_F(ShellTest, ShutdownHidesAllThenDestroysTheTitlePageFirst) {
  std::vector<std::string> order;
  bool mainHiddenFirst = false;
  // Both handlers hold references to local variables, which is sound because the forms are
  // destroyed inside the Shutdown call below.
  QObject::connect(TitleForm, &QObject::destroyed, [&] {
    order.push_back("TitleForm");
    // Read while the title page is being destroyed. The main window still exists then, so its
    // visibility tells whether hiding came before any destruction.
    mainHiddenFirst = !RhymesForm->isVisible();
  });
  QObject::connect(RhymesForm, &QObject::destroyed, [&] { order.push_back("RhymesForm"); });
  // TearDown calls Shutdown again, so this test also relies on a second call after the program has
  // ended.
  Application->Shutdown();
  EXPECT_EQ(order, (std::vector<std::string>{"TitleForm", "RhymesForm"}));
  EXPECT_TRUE(mainHiddenFirst);
  // Nothing is left pointing at the destroyed forms.
  EXPECT_EQ(TitleForm, nullptr);
  EXPECT_EQ(RhymesForm, nullptr);
}

struct BoxCase {
  const char* what;
  std::string message;
  QString shown;
};
void PrintTo(const BoxCase& c, std::ostream* out) { *out << c.what; }

// The full stop is added without looking at the text, so a message ending in "Oo.3." gets two. The
// cut comes before the full stop: 300 characters become 255 and the box shows 256.
const BoxCase kBoxCases[] = {
    {"a full stop is added", "File not found", "File not found."},
    {"an empty message is a lone full stop", "", "."},
    {"a second full stop", "Cannot open file Oo.3.", "Cannot open file Oo.3.."},
    {"markup shows as it is", "<b>plain</b>", "<b>plain</b>."},
    {"255 characters at most", std::string(300, 'm'), QString(255, 'm') + "."},
};

class ErrorBox : public ShellTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(ErrorBox, ShowsTheMessageWhileTheWindowsWait) {
  // Returns only once the hook has clicked OK, so the box is already recorded on the next line.
  Application->HandleException(Exception(GetParam().message));
  // Stops the test here, as boxes[0] must not be read from an empty vector.
  ASSERT_EQ(boxes.size(), 1u);
  const SeenBox& box = boxes[0];
  EXPECT_EQ(box.text, GetParam().shown);
  EXPECT_EQ(box.caption, "Versewell");
  EXPECT_EQ(box.icon, QMessageBox::Critical);
  EXPECT_EQ(box.buttons, QMessageBox::Ok);
  // Plain text is what keeps the tags of the markup case visible as typed.
  EXPECT_EQ(box.format, Qt::PlainText);
  // These two flags were taken inside the hook while the box was up; the live forms checked after
  // them must be enabled again.
  EXPECT_FALSE(box.mainEnabled);
  EXPECT_FALSE(box.titleEnabled);
  EXPECT_TRUE(RhymesForm->isEnabled());
  EXPECT_TRUE(TitleForm->isEnabled());
  EXPECT_TRUE(QTest::qWaitForWindowActive(TitleForm));  // active again after OK
}

INSTANTIATE_TEST_SUITE_P(ShellTest, ErrorBox, ::testing::ValuesIn(kBoxCases),
                         [](const auto& testCase) { return CaseName(testCase.param.what); });

TEST_F(ShellTest, ErrorBoxSilentForAbortAndOnlyForWhatItDisabled) {
  // EAbort and what derives from it are silent.
  class EQuiet : public EAbort {
    using EAbort::EAbort;
  };
  boxes.clear();
  Application->HandleException(EAbort("quiet"));
  Application->HandleException(EQuiet("quieter"));
  EXPECT_TRUE(boxes.empty());

  // Exactly the windows it disabled are enabled again.
  TitleForm->setEnabled(false);
  Application->HandleException(Exception("x"));
  EXPECT_TRUE(RhymesForm->isEnabled());
  EXPECT_FALSE(TitleForm->isEnabled());
}

// A control that holds the mouse when a failure leaves its handler would keep every other
// control from the mouse; the failure ends the grab, shown or silent.
TEST_F(ShellTest, AFailureEndsAMouseGrab) {
  QWidget* button = RhymesForm->btnOw;
  button->grabMouse();
  // Without a real grab to begin with, the check after the failure would pass for nothing.
  ASSERT_EQ(QWidget::mouseGrabber(), button);
  Application->HandleException(EAbort("quiet"));
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);

  // The first failure ended the grab, so it is taken anew for the failure that shows a box.
  button->grabMouse();
  Application->HandleException(Exception("File not found"));
  // One box in total: the EAbort above added none.
  EXPECT_EQ(boxes.size(), 1u);
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

TEST_F(ShellTest, MainWindowWorksWhileTheTitlePageIsUp) {
  RhymesForm->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(RhymesForm));
  TRadioButton* button = RhymesForm->btnOw;
  // The click lands 7 pixels from the right edge at half height, on the circle, as the caption
  // stands to its left.
  QTest::mouseClick(button, Qt::LeftButton, {}, {button->width() - 7, button->height() / 2});
  // Each page file holds its own name, so the text shows which file was read: the clicked vowel
  // with the default rhyme type 1.
  EXPECT_EQ(RhymesForm->findChild<TMemo*>("memoDisplay")->Lines.Text(), "Ow.1");
  EXPECT_TRUE(TitleForm->isVisible());
  // The key is sent straight to the button, although the main window is the active one.
  QTest::keyClick(TitleForm->btnContinue, Qt::Key_Return);
  EXPECT_FALSE(TitleForm->isVisible());
  EXPECT_TRUE(QTest::qWaitForWindowActive(RhymesForm));
}

TEST_F(ShellTest, MinimisingTheMainWindowTakesTheTitlePageAlong) {
  RhymesForm->showMinimized();
  EXPECT_TRUE(TitleForm->isMinimized());
  // Restoring the main window has to bring the title page back too, still visible.
  RhymesForm->showNormal();
  EXPECT_FALSE(TitleForm->isMinimized());
  EXPECT_TRUE(TitleForm->isVisible());

  TitleForm->showMinimized();  // the title page's own box acts on it alone
  EXPECT_FALSE(RhymesForm->isMinimized());
}

}  // namespace
