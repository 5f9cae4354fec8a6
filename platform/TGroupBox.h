// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QGroupBox>

#include "Layout.h"

// A framed area with its caption in the top edge; its radio buttons form one group.
class TGroupBox : public QGroupBox {
  Q_OBJECT

 public:
  TGroupBox(QWidget* parent, const char* name, std::string_view caption, Bounds bounds,
            const FontSpec& font);
};
