#pragma once

#include <gtest/gtest.h>

#include <string>

#include "FakeWindow.h"
#include "Selection.h"
#include "Tables.h"
#include "TempDir.h"

// All 54 page files in a temporary current directory, each holding its own name, and the
// browser state as at start.
class PageFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Rimescrn::ResetSelection();
    for (const auto& vowel : kVowelSounds)
      for (const auto& rhyme : kRhymeKinds) {
        std::string name = std::string(vowel.code) + "." + std::string(rhyme.digit);
        WriteFile(name, name);
      }
    for (const auto& help : kHelpPages) WriteFile(std::string(help.file), std::string(help.file));
  }
  void TearDown() override { Rimescrn::ResetSelection(); }

  TempCurrentDir dir_;
  FakeWindow window_;
};
