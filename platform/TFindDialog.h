// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// "Find a Word": a one-line field captioned "Word:", the buttons Find (the default) and Cancel,
// a list of choices (places or words) and a message line. It belongs to its owner's window,
// which it blocks while it is up, and keeps what was typed for as long as it lives. Texts are
// Windows-1252.
class TFindDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TFindDialog(QWidget* owner);

  // Find with the choices of the word in the field on show runs OnChoose with the current one,
  // as do Enter and a double click in the list; any other Find runs OnFind with the field's
  // text. Both run as the message dispatch runs a handler: a failure goes to the error box.
  std::function<void(const std::string& typed)> OnFind;
  std::function<void(std::size_t choice)> OnChoose;

  // Shows the dialog, the field's text selected and the field in the focus, without choices.
  void Open();
  void SetWord(std::string_view word);
  // The message on its line, and the choices with the first one current; the list takes the
  // focus when there are any, so that Enter goes to the first.
  void ShowResult(std::string_view message, const std::vector<std::string>& choices);

 protected:
  // Closed in any way, the dialog gives the activation back to its owner's window, which the
  // window manager alone may leave to another program.
  void done(int result) override;

 private:
  void FindPressed();
  void ClearResult();

  QLineEdit* field_;
  QListWidget* choices_;
  QLabel* message_;
  QPushButton* find_;
};
