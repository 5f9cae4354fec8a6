// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

#pragma once

#include <gtest/gtest.h>

#include <string>

#include "FakeWindow.h"
#include "PageFiles.h"
#include "Selection.h"
#include "Tables.h"
#include "TempDir.h"

// All 54 page files in a temporary current directory, each holding its own name, and the
// browser state as at start.
class PageFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Rimescrn::ResetSelection();
    WriteAllPages();
  }
  void TearDown() override { Rimescrn::ResetSelection(); }

  TempCurrentDir dir_;
  FakeWindow window_;
};
