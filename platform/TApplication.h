// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QApplication>
#include <QPointer>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FileSystem.h"
#include "FrontFirstPainting.h"
#include "Memory.h"
#include "ShortString.h"
#include "TForm.h"

class QMessageBox;

// The application object: the title, the forms, the message loop, the quit request and the error
// box. One per run; `Application` points to it while it lives.
class TApplication {
 public:
  // Ignores the command line, Qt's own options included: Qt sees the program name only, a copy
  // of it kept for as long as Qt's application object lives.
  explicit TApplication(const char* programName = "versewell");
  ~TApplication();  // shuts down
  // Hides every form at once, then destroys them, the last created first.
  void Shutdown();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  void SetTitle(const ShortString& title) { title_ = title; }
  const ShortString& Title() const { return title_; }

  // Creates a form into `reference`; the first created becomes the main window. Every form's
  // layout says visible, so each is shown as it is built.
  template <class Form>
  void CreateForm(Form*& reference) {
    reference = new Form();
    AddForm(reference);
  }
  TForm* MainForm() const { return mainForm_; }
  // The forms that still exist, in the order they were created.
  std::vector<TForm*> Forms() const;
  // The form that was active last, or null.
  TForm* LastActiveForm() const { return lastActive_; }

  // Runs the message loop until the quit request is taken.
  void Run();
  // The quit request: posted; the call returns at once and hides or closes nothing.
  void Terminate();

  // Where a handler's failure goes: EAbort is dropped, anything else is shown in the error box.
  void HandleException(const std::exception& failure);
  void ShowException(const std::exception& failure);

  // Called with each error box once it is up, in place of the user; for tests.
  using BoxHook = std::function<void(QMessageBox&)>;
  void SetMessageBoxHook(BoxHook hook) { boxHook_ = std::move(hook); }

 private:
  void AddForm(TForm* form);
  // The visible, enabled windows of the program are disabled while the box is up, and the
  // active window is active again afterwards.
  void ShowModalBox(QMessageBox& box);

  // What a box's window takes at most at once: its shared drawing memory, and the image format
  // plugins the first box's icon loads.
  static constexpr std::size_t kSpareDescriptors = 8;
  static constexpr std::size_t kReserveBytes = std::size_t{64} << 20;

  // Qt keeps its command line for the life of its application object, so these come first.
  std::string programName_;
  int qtArgc_ = 1;
  char* qtArgv_[2] = {nullptr, nullptr};
  std::unique_ptr<QApplication> qtApp_;
  ShortString title_;
  // Guarded: a test may destroy a form before the application object goes.
  std::vector<QPointer<TForm>> forms_;
  QPointer<TForm> mainForm_;
  QPointer<TForm> lastActive_;
  FrontFirstPainting frontFirst_;
  BoxHook boxHook_;
  // Given up while the error box is up: its window needs descriptors of its own, and the failure
  // it reports may be that none is left.
  FileSystem::Spare spare_{kSpareDescriptors};
  // The same for address space: the box loads its icon and maps its drawing memory.
  Memory::Reserve reserve_{kReserveBytes};
};

extern TApplication* Application;
