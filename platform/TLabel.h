// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QLabel>

#include "Layout.h"

// Static text on one line, left-aligned, never taking the focus. It sizes itself to its text,
// keeping its left and top.
class TLabel : public QLabel {
  Q_OBJECT

 public:
  TLabel(QWidget* parent, const char* name, std::string_view caption, Bounds bounds,
         const FontSpec* font = nullptr);

 protected:
  void changeEvent(QEvent* event) override;
};
