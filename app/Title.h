#pragma once

#include "Events.h"
#include "TForm.h"

class TButton;
class TLabel;

// The title page, shown over the main window at start.
class TTitleForm : public TForm {
 public:
  TTitleForm();

  TLabel* lblTitle;
  TButton* btnContinue;
  TButton* btnExit;
  TLabel* Label3;

  void btnExitClick(TObject* Sender);
  void btnContinueClick(TObject* Sender);
};

// The one title page, set when its creation begins.
extern TTitleForm* TitleForm;
