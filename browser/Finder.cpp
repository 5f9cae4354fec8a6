// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT
#include "Finder.h"

#include "Ansi.h"
#include "Rimescrn.h"
#include "TFindDialog.h"
#include "TMemo.h"
#include "TRadioButton.h"
#include "WordMatch.h"

namespace {

TRadioButton* RhymeButton(const TRhymesForm& form, std::size_t row) {
  TRadioButton* const buttons[] = {form.btnSingle, form.btnDouble, form.btnTriple};
  return buttons[row];
}

TRadioButton* VowelButton(const TRhymesForm& form, std::size_t row) {
  TRadioButton* const buttons[] = {form.btnAy,  form.btnAh, form.btnAt,  form.btnBe, form.btnEh,
                                   form.btnEye, form.btnIt, form.btnOh,  form.btnOb, form.btnOod,
                                   form.btnOw,  form.btnOy, form.btnYou, form.btnUp, form.btnUr};
  return buttons[row];
}

// The line of `text` that holds the place's group: the one the find saw, or, should the list
// have changed since, the first group line holding the word.
std::optional<WordMatch> GroupInText(std::string_view text, const FoundPlace& place,
                                     std::string_view word) {
  const std::vector<WordMatch> matches = MatchWord(text, FoldCase(word));
  for (const WordMatch& match : matches)
    if (match.line == place.line) return match;
  if (!matches.empty()) return matches.front();
  return std::nullopt;
}

}  // namespace

void Finder::Open() {
  if (!dialog_) {
    dialog_ = new TFindDialog(&form_);
    dialog_->OnFind = [this](const std::string& typed) { Find(typed); };
    dialog_->OnChoose = [this](std::size_t choice) { Choose(choice); };
  }
  dialog_->Open();
}

void Finder::Find(const std::string& typed) {
  FindResult result = FindWord(typed);
  if (result.word.empty()) return;
  // With a list unread, one place found may not be the only one: the writer is told first.
  if (result.places.size() == 1 && result.unread.empty()) {
    shown_ = std::move(result);
    GoTo(shown_.places.front());
    return;
  }
  std::vector<std::string> choices;
  for (const FoundPlace& place : result.places) choices.push_back(PlaceCaption(place));
  if (result.places.empty()) choices = result.suggestions;
  shown_ = std::move(result);
  dialog_->ShowResult(ResultMessage(shown_), choices);
}

void Finder::Choose(std::size_t choice) {
  if (!shown_.places.empty()) {
    if (choice < shown_.places.size()) GoTo(shown_.places[choice]);
  } else if (choice < shown_.suggestions.size()) {
    const std::string word = shown_.suggestions[choice];
    dialog_->SetWord(word);
    Find(word);
  }
}

void Finder::GoTo(const FoundPlace& place) {
  dialog_->accept();
  TRadioButton* rhyme = RhymeButton(form_, place.rhymeRow);
  TRadioButton* vowel = VowelButton(form_, place.vowelRow);
  // Checking an unchecked button runs its click, and a failed load goes to the error box as a
  // click's would. The last click to run loads the place's list.
  const bool clicked = !rhyme->Checked() || !vowel->Checked();
  rhyme->SetChecked(true);
  vowel->SetChecked(true);
  TMemo* display = form_.memoDisplay;
  std::optional<WordMatch> group = GroupInText(display->Lines.Text(), place, shown_.word);
  if (!clicked && !group) {
    // Both buttons were checked already, yet the display lacks the group: it holds the start
    // instructions, a list whose load failed, or the list as it was before an edit.
    form_.LoadFile({});
    group = GroupInText(display->Lines.Text(), place, shown_.word);
  }
  if (!group) return;  // the load failed, and the error box has said so
  if (display->SelectInLine(static_cast<int>(group->line), static_cast<int>(group->offset),
                            static_cast<int>(group->length))) {
    display->Announce(AnsiToQString(PlaceAnnouncement(shown_, place)));
    display->setFocus(Qt::OtherFocusReason);
  }
}
