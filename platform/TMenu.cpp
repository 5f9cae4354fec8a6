// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

#include "TMenu.h"

#include "Layout.h"
#include "TForm.h"

// Builds a form's menu bar, its menus and their entries. An entry adds itself to its menu and
// turns Qt's triggered signal into a Click, so mouse, keyboard and shortcut take one path.
TMenuItem::TMenuItem(QMenu* menu, const char* name, std::string_view caption,
                     const QKeySequence& shortcut)
    : QAction(Caption(caption), menu) {
  setObjectName(QString::fromLatin1(name));
  setShortcut(shortcut);
  menu->addAction(this);
  connect(this, &QAction::triggered, this, &TMenuItem::Chosen);
}

void TMenuItem::Chosen() { Click(this); }

TMainMenu::TMainMenu(TForm* form, const char* name) : bar_(new QMenuBar(form)) {
  bar_->setObjectName(QString::fromLatin1(name));
  // Keeps the bar inside the form, even where the desktop offers a global one.
  bar_->setNativeMenuBar(false);
  form->setMenuBar(bar_);
}

QMenu* TMainMenu::AddMenu(const char* name, std::string_view caption) {
  QMenu* menu = bar_->addMenu(Caption(caption));
  menu->setObjectName(QString::fromLatin1(name));
  return menu;
}

TMenuItem* TMainMenu::AddItem(QMenu* menu, const char* name, std::string_view caption,
                              const QKeySequence& shortcut) {
  // The menu is the entry's QObject parent and deletes it.
  return new TMenuItem(menu, name, caption, shortcut);
}
