// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QPlainTextEdit>
#include <span>
#include <string>
#include <string_view>

#include "Layout.h"

class TMemo;

// The display's text as lines: ANSI bytes in, ANSI bytes out, CR LF between lines.
class TMemoStrings {
 public:
  explicit TMemoStrings(TMemo& memo) : memo_(memo) {}
  // Each line followed by CR LF.
  void Assign(std::span<const std::string_view> lines);
  void SetText(std::string_view text);
  std::string Text() const;
  void Clear();

 private:
  TMemo& memo_;
};

// The read-only, word-wrapping text display with a vertical scroll bar. The user can move the
// caret, select with the mouse or Shift and the arrow keys, and scroll; Tab moves the focus on.
// The selection is highlighted only while the display has the focus. Text is always plain.
class TMemo : public QPlainTextEdit {
  Q_OBJECT

 public:
  TMemo(QWidget* parent, const char* name, Bounds bounds, const FontSpec& font);

  TMemoStrings Lines{*this};

  // Copies the selection to the clipboard as plain text, CR LF at each line end; with nothing
  // selected the clipboard keeps what it has.
  void CopyToClipboard();
  // The selection as it would be copied.
  QString SelectedText() const;

  // Scrolls so that `line` (counted from 0, a line of the text rather than of the screen) is the
  // first one shown, and selects `length` characters from `offset` in it; should the line wrap
  // so long that they would be below the bottom, the display scrolls on until they show.
  // Returns false, and changes nothing, when the text has no such characters.
  bool SelectInLine(int line, int offset, int length);
  // Tells a screen reader what the display now shows, as its accessible description, until
  // its text next changes.
  void Announce(const QString& what);

 protected:
  // Ctrl+C and dragging copy what Copy copies.
  QMimeData* createMimeDataFromSelection() const override;
};
