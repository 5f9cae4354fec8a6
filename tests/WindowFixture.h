// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <string>
#include <vector>

#include "EventLoop.h"
#include "PageFiles.h"
#include "Rimescrn.h"
#include "Selection.h"
#include "TApplication.h"
#include "TMemo.h"
#include "TRadioButton.h"
#include "TempDir.h"

// The real main window over a temporary directory of page files, each holding its own name.
// Error boxes are answered at once and their texts kept.
class WindowTest : public ::testing::Test {
 public:
  void SetUp() override {
    Rimescrn::ResetSelection();
    WriteAllPages();
    errors.clear();
    Application->SetMessageBoxHook([this](QMessageBox& box) {
      errors.push_back(box.text().toStdString());
      box.button(QMessageBox::Ok)->click();
    });
    Application->CreateForm(RhymesForm);
    form = RhymesForm;
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
  }
  void TearDown() override {
    delete form;
    Application->SetMessageBoxHook(nullptr);
    Rimescrn::ResetSelection();
  }

  template <class T = QWidget>
  T* Control(const std::string& name) const {
    T* control = form->findChild<T*>(QString::fromStdString(name));
    EXPECT_TRUE(control) << name;
    return control;
  }
  // A completed mouse click on a radio button's circle (the caption stands to its left).
  void Click(const std::string& name) {
    QWidget* button = Control(name);
    QTest::mouseClick(button, Qt::LeftButton, {}, ClickPoint(button));
  }
  static QPoint ClickPoint(QWidget* button) { return {button->width() - 7, button->height() / 2}; }
  void Choose(const std::string& entry) { Control<QAction>(entry)->trigger(); }
  void Key(int key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
  }
  std::string Display() const { return form->memoDisplay->Lines.Text(); }
  std::string Focused() const {
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName().toStdString() : "";
  }
  // The checked buttons of both groups, by name, rhyme type first.
  std::vector<std::string> Checked() const {
    std::vector<std::string> names;
    for (auto* button : form->findChildren<TRadioButton*>())
      if (button->Checked()) names.push_back(button->objectName().toStdString());
    return names;
  }

  TempCurrentDir dir_;
  TRhymesForm* form = nullptr;
  std::vector<std::string> errors;
};
