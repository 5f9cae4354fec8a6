// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

#pragma once

#include <array>

#include "Events.h"
#include "PageWindow.h"
#include "Selection.h"
#include "ShortString.h"
#include "TForm.h"

class Finder;
class TGroupBox;
class TLabel;
class TMainMenu;
class TMemo;
class TMenuItem;
class TRadioButton;

// The main window: the rhyme type and vowel sound groups, the hint, the display and the menus.
class TRhymesForm : public TForm, private PageWindow {
  Q_OBJECT

 public:
  TRhymesForm();
  ~TRhymesForm() override;

  // Shows a page in the display; see Rimescrn::LoadFile.
  void LoadFile(ShortString requested);
  // Find a Word, for tests.
  Finder& WordFinder() { return *finder_; }

  TLabel* Label6;
  TGroupBox* GroupBox1;
  TGroupBox* GroupBox2;
  TLabel* Label7;
  TLabel* Label8;
  TLabel* Label9;
  TLabel* Label10;
  TLabel* Label11;
  TRadioButton* btnSingle;
  TRadioButton* btnDouble;
  TRadioButton* btnTriple;
  TRadioButton* btnAy;
  TRadioButton* btnAh;
  TRadioButton* btnAt;
  TRadioButton* btnBe;
  TRadioButton* btnEh;
  TRadioButton* btnEye;
  TRadioButton* btnIt;
  TRadioButton* btnOh;
  TRadioButton* btnOb;
  TRadioButton* btnOod;
  TRadioButton* btnOw;
  TRadioButton* btnOy;
  TRadioButton* btnYou;
  TRadioButton* btnUp;
  TRadioButton* btnUr;
  TMemo* memoDisplay;
  std::unique_ptr<TMainMenu> MainMenu1;

  void btnSingleClick(TObject* Sender);
  void btnDoubleClick(TObject* Sender);
  void btnTripleClick(TObject* Sender);
  void btnAyClick(TObject* Sender);
  void btnAhClick(TObject* Sender);
  void btnAtClick(TObject* Sender);
  void btnBeClick(TObject* Sender);
  void btnEhClick(TObject* Sender);
  void btnEyeClick(TObject* Sender);
  void btnItClick(TObject* Sender);
  void btnOhClick(TObject* Sender);
  void btnObClick(TObject* Sender);
  void btnOodClick(TObject* Sender);
  void btnOwClick(TObject* Sender);
  void btnOyClick(TObject* Sender);
  void btnYouClick(TObject* Sender);
  void btnUpClick(TObject* Sender);
  void btnUrClick(TObject* Sender);
  void VowelSelection1Click(TObject* Sender);
  void Scrolling1Click(TObject* Sender);
  void CopyandPaste1Click(TObject* Sender);
  void PoetryRules1Click(TObject* Sender);
  void StanzaRules1Click(TObject* Sender);
  void RhymingRules1Click(TObject* Sender);
  void MeterRules1Click(TObject* Sender);
  void AdditionsChanges1Click(TObject* Sender);
  void AdvicetoAuthor1Click(TObject* Sender);
  void FindaWord1Click(TObject* Sender);
  void Exit1Click(TObject* Sender);  // Copy
  void Exit2Click(TObject* Sender);  // Exit

 private:
  void UncheckVowelButton(std::size_t row) override;
  void ClearDisplay() override;
  void SetDisplayText(std::string_view text) override;

  std::array<TRadioButton*, 15> vowelButtons_{};
  std::unique_ptr<Finder> finder_;
};

// The one main window: set by CreateForm once the constructor returns, null again when the form
// is destroyed.
extern TRhymesForm* RhymesForm;
