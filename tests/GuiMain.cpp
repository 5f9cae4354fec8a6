// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

// Runs widget tests on Qt's offscreen platform with the program's application object.
#include <gtest/gtest.h>

#include <cstdlib>

#include "TApplication.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Listing the tests, as CTest's discovery does while building, needs no windows, and Qt's
  // start would print its warnings about the session into the build's output.
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  TApplication app("versewell");
  return RUN_ALL_TESTS();
}
