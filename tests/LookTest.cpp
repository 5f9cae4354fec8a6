// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

#include <QIcon>
#include <QImage>
#include <QPalette>
#include <QStyle>
#include <cmath>

#include "DialogStyle.h"
#include "StartupTuning.h"
#include "TButton.h"
#include "TForm.h"
#include "WindowFixture.h"

namespace {

// A keyboard user must see where Enter or Space will act before any key has moved the focus:
// the focused control looks different from itself unfocused, though only the mouse and window
// activation have moved the focus.
TEST_F(WindowTest, FocusMarkWithoutAKey) {
  TForm probe("Probe", "Probe", {"System", -13});
  auto* button = new TButton(probe.Client(), "button", "&Button", {8, 8, 105, 41}, {"Times", -19});
  auto* other = new TButton(probe.Client(), "other", "&Other", {8, 60, 105, 41}, {"Times", -19});
  probe.FinishLayout(200, 120);
  probe.Show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&probe));

  struct Row {
    const char* what;
    QWidget* control;
    QWidget* elsewhere;
  };
  const Row rows[] = {
      {"button", button, other},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    row.control->setFocus(Qt::MouseFocusReason);
    const QImage focused = row.control->grab().toImage();
    row.elsewhere->setFocus(Qt::MouseFocusReason);
    EXPECT_NE(row.control->grab().toImage(), focused);
  }

  // The main window gives its first tab stop the focus when it becomes active.
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form));
  ASSERT_EQ(Focused(), "btnSingle");
  QWidget* single = Control("btnSingle");
  const QImage focused = single->grab().toImage();
  QTest::mouseClick(form->memoDisplay->viewport(), Qt::LeftButton);
  ASSERT_EQ(Focused(), "memoDisplay");
  EXPECT_NE(single->grab().toImage(), focused);
}

bool Holds(const QImage& image, QColor color) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) == color) return true;
  return false;
}

// The display highlights its selection only while it has the focus; elsewhere the selection is
// kept, to copy, but drawn like the rest of the text.
TEST_F(WindowTest, SelectionHighlightedOnlyWhileTheDisplayHasTheFocus) {
  TMemo* display = form->memoDisplay;
  QWidget* view = display->viewport();
  Control("btnSingle")->setFocus(Qt::TabFocusReason);
  const QImage unselected = view->grab().toImage();
  display->setFocus(Qt::TabFocusReason);
  ASSERT_EQ(Focused(), "memoDisplay");
  display->selectAll();
  const QColor highlight = display->palette().color(QPalette::Active, QPalette::Highlight);
  EXPECT_TRUE(Holds(view->grab().toImage(), highlight));

  Control("btnSingle")->setFocus(Qt::TabFocusReason);
  ASSERT_EQ(Focused(), "btnSingle");
  EXPECT_TRUE(display->textCursor().hasSelection());
  EXPECT_TRUE(view->grab().toImage() == unselected) << "the selection shows out of focus";
}

double Luminance(QColor c) {
  auto linear = [](double v) {
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}
double Contrast(QColor a, QColor b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QPalette Dark() {
  QPalette p;
  p.setColor(QPalette::Window, QColor(0x32, 0x32, 0x32));
  p.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
  p.setColor(QPalette::Base, QColor(0x23, 0x23, 0x23));
  p.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
  p.setColor(QPalette::Button, QColor(0x3a, 0x3a, 0x3a));
  p.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
  return p;
}

// Under the desktop's palette, light or dark, a radio button stands on its group's background
// and its unchecked circle keeps a readable contrast with it. Desktop themes give radio buttons
// a palette of their own, as this one does.
TEST_F(WindowTest, RadioButtonsUnderTheDesktopPalette) {
  const QPalette saved = QApplication::palette();
  struct Row {
    const char* what;
    QPalette palette;
  };
  const Row rows[] = {{"light", QApplication::style()->standardPalette()}, {"dark", Dark()}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    QApplication::setPalette(row.palette);
    QPalette own = row.palette;
    own.setColor(QPalette::Window, row.palette.color(QPalette::Window).lighter(130));
    QApplication::setPalette(own, "QRadioButton");
    auto* window = new TRhymesForm();
    QWidget* button = window->findChild<QWidget*>("btnDouble");
    const QImage image = button->grab().toImage();
    const QColor background = window->palette().color(QPalette::Window);
    EXPECT_EQ(image.pixelColor(1, 1), background);
    double best = 1;
    // The circle, 12 pixels wide, stands at the right end, right of the caption.
    for (int x = image.width() - 14; x < image.width(); ++x)
      best = std::max(best, Contrast(image.pixelColor(x, image.height() / 2), background));
    EXPECT_GE(best, 3.0);
    delete window;
    QApplication::setPalette(saved);
  }
}

// The menu bar's extension icon, made only when first asked for where the start-up is tuned,
// is the style's own icon, pixel for pixel, at every size it offers.
TEST_F(WindowTest, LazyExtensionIconIsTheStylesOwn) {
  const StartupTuning::AsOnX11 tuned;
  DialogStyle style;
  const QIcon lazy = style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
  const QIcon own = style.baseStyle()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
  ASSERT_FALSE(own.isNull());
  EXPECT_FALSE(lazy.isNull());
  EXPECT_EQ(lazy.availableSizes(), own.availableSizes());
  for (const int size : {16, 32}) {
    SCOPED_TRACE(size);
    EXPECT_EQ(lazy.pixmap(size).toImage(), own.pixmap(size).toImage());
  }
}

}  // namespace
