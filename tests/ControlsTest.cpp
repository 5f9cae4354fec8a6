// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

// The controls as Qt sees them: their own class names, so that casts and searches by type find
// exactly them, and handler tables that name a control the form does not have.
#include <gtest/gtest.h>

#include <QMenu>
#include <QPlainTextEdit>
#include <memory>

#include "Events.h"
#include "TButton.h"
#include "TForm.h"
#include "TGroupBox.h"
#include "TLabel.h"
#include "TMemo.h"
#include "TMenu.h"
#include "TRadioButton.h"

namespace {

constexpr FontSpec kFont{"System", -13};

// One control of each kind, and a plain Qt text edit beside the display.
class SampleForm : public TForm {
  Q_OBJECT

 public:
  SampleForm() : TForm("SampleForm", "Sample", kFont) {
    QWidget* client = Client();
    button = new TButton(client, "btnGo", "&Go", {0, 0, 60, 20}, kFont);
    group = new TGroupBox(client, "GroupBox1", "Group", {0, 30, 90, 60}, kFont);
    radio = new TRadioButton(group, "btnOne", "One", {8, 16, 49, 17}, kFont);
    label = new TLabel(client, "lblNote", "Note", {0, 100, 40, 15});
    memo = new TMemo(client, "memoDisplay", {100, 0, 200, 100}, kFont);
    plain = new QPlainTextEdit(client);
    menu = std::make_unique<TMainMenu>(this, "MainMenu1");
    item = menu->AddItem(menu->AddMenu("File1", "&File"), "Exit1", "&Copy");
  }
  void Go(TObject*) { ++goes; }

  TButton* button;
  TGroupBox* group;
  TRadioButton* radio;
  TLabel* label;
  TMemo* memo;
  QPlainTextEdit* plain;
  std::unique_ptr<TMainMenu> menu;
  TMenuItem* item;
  int goes = 0;
};

TEST(Controls, KnowTheirOwnClasses) {
  SampleForm form;
  const std::pair<const QMetaObject*, const char*> rows[] = {
      {form.metaObject()->superClass(), "TForm"}, {form.button->metaObject(), "TButton"},
      {form.group->metaObject(), "TGroupBox"},    {form.radio->metaObject(), "TRadioButton"},
      {form.label->metaObject(), "TLabel"},       {form.memo->metaObject(), "TMemo"},
      {form.item->metaObject(), "TMenuItem"},
  };
  for (const auto& [meta, name] : rows) EXPECT_STREQ(meta->className(), name);

  // A search by type passes over the Qt control of the same base.
  EXPECT_EQ(form.findChildren<TMemo*>(), QList<TMemo*>{form.memo});
  EXPECT_EQ(qobject_cast<TMemo*>(form.plain), nullptr);
  EXPECT_EQ(form.findChildren<TLabel*>(), QList<TLabel*>{form.label});

  // Exactly the controls with a click action are clickable.
  EXPECT_TRUE(qobject_cast<TClickable*>(form.button));
  EXPECT_TRUE(qobject_cast<TClickable*>(form.radio));
  EXPECT_TRUE(qobject_cast<TClickable*>(form.item));
  EXPECT_FALSE(qobject_cast<TClickable*>(form.label));
  EXPECT_FALSE(qobject_cast<TClickable*>(form.memo));
}

TEST(Controls, HandlerTableBindsByName) {
  SampleForm form;
  const HandlerBinding<SampleForm> table[] = {{"btnGo", &SampleForm::Go},
                                              {"Exit1", &SampleForm::Go}};
  BindHandlers(&form, table);
  form.button->click();
  form.item->trigger();
  EXPECT_EQ(form.goes, 2);
}

// A misspelt or unclickable control in a table ends the program at once, naming it, in every
// build; binding nothing would leave a control that silently does nothing.
TEST(ControlsDeathTest, HandlerTableNamingNoClickableControlIsFatal) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const HandlerBinding<SampleForm> misspelt[] = {{"btnGo", &SampleForm::Go},
                                                 {"btnGp", &SampleForm::Go}};
  const HandlerBinding<SampleForm> unclickable[] = {{"lblNote", &SampleForm::Go}};
  EXPECT_DEATH(
      {
        SampleForm form;
        BindHandlers(&form, misspelt);
      },
      "SampleForm has no control \"btnGp\" with a click action");
  EXPECT_DEATH(
      {
        SampleForm form;
        BindHandlers(&form, unclickable);
      },
      "SampleForm has no control \"lblNote\"");
}

}  // namespace

#include "ControlsTest.moc"
