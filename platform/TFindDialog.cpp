// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT
#include "TFindDialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "Ansi.h"
#include "Events.h"

namespace {
constexpr int kChoiceRows = 5;
}

// Builds the dialog and its connections. It does no searching itself: OnFind gets the word, and
// the results come in through ShowResult. Window modality blocks the owner's window only.
TFindDialog::TFindDialog(QWidget* owner) : QDialog(owner) {
  setObjectName(QStringLiteral("FindDialog"));
  setWindowTitle(QStringLiteral("Find a Word"));
  setWindowModality(Qt::WindowModal);

  auto* caption = new QLabel(QStringLiteral("Word:"), this);
  field_ = new QLineEdit(this);
  field_->setObjectName(QStringLiteral("FindWord"));
  field_->setAccessibleName(QStringLiteral("Word"));
  caption->setBuddy(field_);

  find_ = new QPushButton(QStringLiteral("Find"), this);
  find_->setObjectName(QStringLiteral("FindButton"));
  find_->setDefault(true);
  // Stays off until the field holds something other than spaces; see the textChanged connection
  // below.
  find_->setEnabled(false);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  cancel->setObjectName(QStringLiteral("CancelButton"));
  auto* buttons = new QDialogButtonBox(Qt::Vertical, this);
  // The action role closes nothing, so the dialog stays open to show what was found.
  buttons->addButton(find_, QDialogButtonBox::ActionRole);
  buttons->addButton(cancel, QDialogButtonBox::RejectRole);

  choices_ = new QListWidget(this);
  choices_->setObjectName(QStringLiteral("FindChoices"));
  choices_->setAccessibleName(QStringLiteral("Places and words found"));
  // Room for five lines of text plus the frame: with a line spacing of 16, a frame of 1 and no
  // item spacing, 5 * 16 + 2 = 82 pixels.
  choices_->setFixedHeight(choices_->fontMetrics().lineSpacing() * kChoiceRows +
                           2 * choices_->frameWidth() + 2 * choices_->spacing());
  message_ = new QLabel(this);
  message_->setObjectName(QStringLiteral("FindMessage"));
  message_->setWordWrap(true);
  message_->setTextFormat(Qt::PlainText);
  // Read as its text: setting the text tells a screen reader the name changed.
  message_->setAccessibleDescription(QStringLiteral("Find result"));

  auto* grid = new QGridLayout(this);
  grid->addWidget(caption, 0, 0);
  grid->addWidget(field_, 0, 1);
  grid->addWidget(buttons, 0, 2, 3, 1, Qt::AlignTop);
  grid->addWidget(choices_, 1, 1);
  grid->addWidget(message_, 2, 0, 1, 2);
  grid->setColumnMinimumWidth(1, fontMetrics().averageCharWidth() * 40);
  setSizeGripEnabled(false);

  // Made in layout order; keyed in the order a user reads them.
  setTabOrder(field_, choices_);
  // The list comes before the Find button, so Tab leads from a choice to the button that takes it.
  setTabOrder(choices_, find_);
  setTabOrder(find_, cancel);

  // This also fires when SetWord changes the text, so a result never outlasts the word it was
  // found for.
  connect(field_, &QLineEdit::textChanged, this, [this](const QString& text) {
    find_->setEnabled(!text.trimmed().isEmpty());
    ClearResult();
  });
  connect(find_, &QPushButton::clicked, this, &TFindDialog::FindPressed);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(choices_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    // The row doubles as the index into the choices given to ShowResult.
    const int row = choices_->row(item);
    if (row >= 0 && OnChoose) Dispatch([&] { OnChoose(static_cast<std::size_t>(row)); });
  });
}

// Keeps the last word but selects it, so typing replaces it and Find can repeat it.
void TFindDialog::Open() {
  ClearResult();
  field_->selectAll();
  field_->setFocus(Qt::OtherFocusReason);
  show();
  raise();
  activateWindow();
}

// Accepting and rejecting both pass through here, so the owner's window comes back to the front
// whichever way the dialog ends.
void TFindDialog::done(int result) {
  QDialog::done(result);
  if (QWidget* owner = parentWidget()) {
    owner->window()->raise();
    owner->window()->activateWindow();
  }
}

void TFindDialog::SetWord(std::string_view word) { field_->setText(AnsiToQString(word)); }

void TFindDialog::ClearResult() {
  choices_->clear();
  message_->clear();
  // Without this a screen reader would still read out the old result at the field.
  field_->setAccessibleDescription({});
}

void TFindDialog::ShowResult(std::string_view message, const std::vector<std::string>& choices) {
  ClearResult();
  const QString text = AnsiToQString(message);
  message_->setText(text);
  // The field may keep the focus; its description is what a screen reader says of the result.
  field_->setAccessibleDescription(text);
  // The order must be kept, as OnChoose reports a choice by its row.
  for (const std::string& choice : choices) choices_->addItem(AnsiToQString(choice));
  if (choices_->count() > 0) {
    // With the first row current, pressing Find again chooses it at once. Without choices the
    // focus stays where it was.
    choices_->setCurrentRow(0);
    choices_->setFocus(Qt::OtherFocusReason);
  }
}

// One button does two jobs: with a current row it chooses that row, and with an empty list, where
// the row is -1, it searches.
void TFindDialog::FindPressed() {
  // Choices are cleared as soon as the word is edited, so any shown belong to the field's word.
  if (const int row = choices_->currentRow(); row >= 0) {
    if (OnChoose) Dispatch([&] { OnChoose(static_cast<std::size_t>(row)); });
    return;
  }
  // The word goes out as typed, with any spaces around it; only the enabling test trims.
  if (OnFind) Dispatch([&] { OnFind(QStringToAnsi(field_->text())); });
}
