// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QRadioButton>

#include "Events.h"
#include "Layout.h"

// A radio button whose group is the other radio buttons of its parent.
// Unlike Qt's own: the click action runs only when the button changes from unchecked to checked
// (from a click, Space, an arrow key or code alike); unchecking it from code runs nothing, and a
// group may have no button checked. It is a tab stop exactly while it is checked. The arrow keys
// move through the controls of the parent in tab order, wrapping at the ends, and check the
// button they land on.
class TRadioButton : public QRadioButton, public TClickable {
  Q_OBJECT
  Q_INTERFACES(TClickable)

 public:
  // Caption to the left of the circle.
  TRadioButton(QWidget* parent, const char* name, std::string_view caption, Bounds bounds,
               const FontSpec& font);

  bool Checked() const { return isChecked(); }
  void SetChecked(bool checked);

 protected:
  void nextCheckState() override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void SetTabStop(bool tabStop);
};

// Makes screen readers see every radio button as one; once, before any is made.
void InstallRadioButtonAccessibility();
