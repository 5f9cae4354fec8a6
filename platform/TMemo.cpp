// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

#include "TMemo.h"

#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <new>

#include "Exceptions.h"
#include "Memory.h"

TMemo::TMemo(QWidget* parent, const char* name, Bounds bounds, const FontSpec& font)
    : QPlainTextEdit(parent) {
  setReadOnly(true);
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  setUndoRedoEnabled(false);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  setTabChangesFocus(true);
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setFocusPolicy(Qt::StrongFocus);
  // HideSelection: out of focus, the selection is kept but drawn like the rest of the text.
  QPalette p = palette();
  p.setColor(QPalette::Inactive, QPalette::Highlight, p.color(QPalette::Active, QPalette::Base));
  p.setColor(QPalette::Inactive, QPalette::HighlightedText,
             p.color(QPalette::Active, QPalette::Text));
  setPalette(p);
  PlaceControl(this, name, bounds, &font);
  connect(this, &QPlainTextEdit::textChanged, this, [this] {
    if (!accessibleDescription().isEmpty()) setAccessibleDescription({});
  });
}

bool TMemo::SelectInLine(int line, int offset, int length) {
  const QTextBlock block = document()->findBlockByNumber(line);
  if (!block.isValid() || offset < 0 || length < 0 || offset + length > block.length() - 1)
    return false;
  // A cursor made visible from below the view comes to rest on the view's first line.
  verticalScrollBar()->setValue(verticalScrollBar()->maximum());
  setTextCursor(QTextCursor(block));
  ensureCursorVisible();
  QTextCursor selection(block);
  selection.setPosition(block.position() + offset);
  selection.setPosition(block.position() + offset + length, QTextCursor::KeepAnchor);
  setTextCursor(selection);
  ensureCursorVisible();
  return true;
}

void TMemo::Announce(const QString& what) { setAccessibleDescription(what); }

QString TMemo::SelectedText() const {
  QString text = textCursor().selectedText();
  text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
  return text;
}

QMimeData* TMemo::createMimeDataFromSelection() const {
  auto* mime = new QMimeData;
  mime->setText(SelectedText());
  return mime;
}

// Qt's own copy: it does nothing without a selection, and takes its text from the override above.
void TMemo::CopyToClipboard() { copy(); }

void TMemoStrings::Assign(std::span<const std::string_view> lines) {
  std::string text;
  for (std::string_view line : lines) {
    text += line;
    text += "\r\n";
  }
  SetText(text);
}

namespace {
// The room QTextDocument takes for a text: a page of one-letter lines, the worst, where each line
// is a block of its own with its layout, took between 64 and 85 bytes a character; the rest is
// headroom.
constexpr std::size_t kDocumentBytesPerChar = 128;
constexpr std::size_t kDocumentBytes = 1 << 20;
}  // namespace

// Qt's text document cannot fail an allocation without ending the program, so the room it will
// take is asked for first.
void TMemoStrings::SetText(std::string_view text) {
  QString converted;
  try {
    converted = AnsiToQString(text);
  } catch (const std::bad_alloc&) {
    throw EOutOfMemory("Out of memory");
  }
  if (!Memory::CanHave(kDocumentBytes + kDocumentBytesPerChar * text.size()))
    throw EOutOfMemory("Out of memory");
  memo_.setPlainText(converted);
}

void TMemoStrings::Clear() { memo_.clear(); }

std::string TMemoStrings::Text() const {
  std::string text;
  for (QTextBlock block = memo_.document()->begin(); block.isValid(); block = block.next()) {
    if (block != memo_.document()->begin()) text += "\r\n";
    text += QStringToAnsi(block.text());
  }
  return text;
}
