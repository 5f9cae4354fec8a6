#include "TMemo.h"

#include <QMimeData>
#include <QTextBlock>
#include <QTextDocument>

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
}

QString TMemo::SelectedText() const {
  QString text = textCursor().selectedText();
  text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
  return text;
}

QMimeData* TMemo::createMimeDataFromSelection() const {
  auto* data = new QMimeData;
  data->setText(SelectedText());
  return data;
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

void TMemoStrings::SetText(std::string_view text) { memo_.setPlainText(AnsiToQString(text)); }

void TMemoStrings::Clear() { memo_.clear(); }

std::string TMemoStrings::Text() const {
  std::string text;
  for (QTextBlock block = memo_.document()->begin(); block.isValid(); block = block.next()) {
    if (block != memo_.document()->begin()) text += "\r\n";
    text += QStringToAnsi(block.text());
  }
  return text;
}
