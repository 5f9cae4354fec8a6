// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <string>
#include <vector>

#include "EventLoop.h"
#include "PageFiles.h"
#include "Rimescrn.h"
#include "Selection.h"
#include "Startup.h"
#include "TApplication.h"
#include "TempDir.h"
#include "Title.h"

// What an error box showed, and which forms were enabled while it was up.
struct SeenBox {
  QString text;
  QString caption;
  QMessageBox::Icon icon;
  QMessageBox::StandardButtons buttons;
  Qt::TextFormat format;
  bool mainEnabled;
  bool titleEnabled;
};

// The program started in-process as at start-up, over a directory of page files that each hold
// their own name. Every error box is recorded and answered with OK.
class ShellTest : public ::testing::Test {
 public:
  void SetUp() override {
    Rimescrn::ResetSelection();
    WriteAllPages();
    Application->SetMessageBoxHook([this](QMessageBox& box) {
      boxes.push_back({box.text(), box.windowTitle(), box.icon(), box.standardButtons(),
                       box.textFormat(), RhymesForm->isEnabled(), TitleForm->isEnabled()});
      box.button(QMessageBox::Ok)->click();
    });
    StartVersewell(*Application);
    ASSERT_TRUE(QTest::qWaitForWindowActive(TitleForm));
  }
  // Ends the program and starts it again over the same page files.
  void Restart() {
    Application->Shutdown();
    Rimescrn::ResetSelection();
    StartVersewell(*Application);
    ASSERT_TRUE(QTest::qWaitForWindowActive(TitleForm));
  }
  void TearDown() override {
    Application->Shutdown();
    Application->SetMessageBoxHook(nullptr);
    Rimescrn::ResetSelection();
  }

  static std::string Focused() {
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName().toStdString() : "";
  }

  TempCurrentDir dir_;
  std::vector<SeenBox> boxes;
};
