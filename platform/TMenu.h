// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <string_view>

#include "Events.h"

class TForm;

// An entry of a menu; choosing it runs its click action.
class TMenuItem : public QAction, public TClickable {
  Q_OBJECT
  Q_INTERFACES(TClickable)

 public:
  TMenuItem(QMenu* menu, const char* name, std::string_view caption,
            const QKeySequence& shortcut = {});

 private:
  void Chosen();
};

// The menu bar of a form. Menus run nothing of their own; "&" marks their mnemonic letters.
class TMainMenu {
 public:
  TMainMenu(TForm* form, const char* name);
  QMenu* AddMenu(const char* name, std::string_view caption);
  TMenuItem* AddItem(QMenu* menu, const char* name, std::string_view caption,
                     const QKeySequence& shortcut = {});

 private:
  QMenuBar* bar_;
};
