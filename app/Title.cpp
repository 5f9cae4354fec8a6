// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

#include "Title.h"

#include "Rimescrn.h"
#include "TApplication.h"
#include "TButton.h"
#include "TLabel.h"

// Lays out the title page at fixed coordinates and ties its two buttons to their methods by
// control name, so that Continue closes the page in favour of the main window and Exit terminates
// the application.
TTitleForm* TitleForm = nullptr;

namespace {

constexpr FontSpec kPageFont{"System", -13};
constexpr FontSpec kTitleFont{"Times New Roman", -27, true};
constexpr FontSpec kVersionFont{"Times", -11};
constexpr FontSpec kButtonFont{"Times", -19, true};

// Each string must match the name its button is given in the constructor.
constexpr HandlerBinding<TTitleForm> kHandlers[] = {
    {"btnContinue", &TTitleForm::btnContinueClick},
    {"btnExit", &TTitleForm::btnExitClick},
};

}  // namespace

TTitleForm::TTitleForm() : TForm("TitleForm", "Title Page", kPageFont) {
  QWidget* client = Client();
  lblTitle = new TLabel(client, "lblTitle", "VERSEWELL", {184, 32, 216, 31}, &kTitleFont);
  btnContinue = new TButton(client, "btnContinue", "&Continue", {256, 336, 105, 41}, kButtonFont);
  btnExit = new TButton(client, "btnExit", "E&xit", {424, 336, 81, 41}, kButtonFont);
  Label3 = new TLabel(client, "Label3", "Version 2.0", {256, 64, 54, 12}, &kVersionFont);
  BindHandlers(this, kHandlers);
  SetDesignedPosition(6, 21);
  FinishLayout(598, 397);
}

TTitleForm::~TTitleForm() {
  // Compared first, so that destroying another instance leaves the pointer to the current page
  // alone.
  if (TitleForm == this) TitleForm = nullptr;
}

// Relies on RhymesForm being set: StartVersewell creates that form before this one.
void TTitleForm::btnContinueClick(TObject*) {
  close();
  RhymesForm->Show();
}

void TTitleForm::btnExitClick(TObject*) { Application->Terminate(); }
