// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

#pragma once

#include "Events.h"
#include "TForm.h"

class TButton;
class TLabel;

// The title page, shown over the main window at start.
class TTitleForm : public TForm {
  Q_OBJECT

 public:
  TTitleForm();
  ~TTitleForm() override;

  TLabel* lblTitle;
  TButton* btnContinue;
  TButton* btnExit;
  TLabel* Label3;

  void btnExitClick(TObject* Sender);
  void btnContinueClick(TObject* Sender);
};

// The one title page: set by CreateForm once the constructor returns, null again when the form
// is destroyed.
extern TTitleForm* TitleForm;
