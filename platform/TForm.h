// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QMainWindow>
#include <QPointer>
#include <vector>

#include "Fonts.h"
#include "ShortString.h"

// A window of the program: a fixed single border, a client area of a set size (the menu bar not
// included) placed at its designed screen position, and controls at fixed places in it.
class TForm : public QMainWindow {
  Q_OBJECT

 public:
  // `name` is the form's layout name, also its Qt object name.
  TForm(const char* name, const ShortString& caption, FontSpec font);

  // The area the controls stand in, below the menu bar.
  QWidget* Client() const { return centralWidget(); }

  // Outer top-left corner on the screen, as designed; never scaled.
  void SetDesignedPosition(int left, int top);
  // Adapts the layout to this screen, then fixes the client size: with the form's font measuring
  // another text height than 16, positions, sizes, own fonts and the client size follow.
  void FinishLayout(int clientWidth, int clientHeight);
  // Measured text height of the form's font over the designed one, as the layout was scaled by;
  // 1 until the layout is finished.
  double ScaleRatio() const { return scaleRatio_; }

  // Brings the form on screen, to the top of the windows, and makes it the active window.
  void Show();

 protected:
  // Closing the main window sends the quit request; any other form is hidden.
  void closeEvent(QCloseEvent* event) override;
  // Minimising the main window minimises the whole program, and restoring brings it all back.
  void changeEvent(QEvent* event) override;
  // The designed position is that of the outer frame, which only the native window can say.
  void showEvent(QShowEvent* event) override;
  // Only maximising changes the size: a drag of the border that reached another size is undone.
  void resizeEvent(QResizeEvent* event) override;

 private:
  void AllowMaximising();
  void KeepDesignedSize();
  int MeasuredTextHeight() const;
  void ScaleControls(QWidget* parent, int measured);

  QPoint designedPosition_;
  QSize designedSize_;
  bool keepPending_ = false;
  double scaleRatio_ = 1;
  bool placed_ = false;
  std::vector<QPointer<QWidget>> minimisedWithMain_;
  QPointer<QWidget> activeBeforeMinimising_;
};
