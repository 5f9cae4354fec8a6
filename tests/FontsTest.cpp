// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

#include "Fonts.h"

#include <gtest/gtest.h>

namespace {

TEST(StandInOverride, PutsBackWhatStoodInBefore) {
  EXPECT_EQ(Fonts::StandIn("System"), "Cantarell");
  {
    const Fonts::StandInOverride outer("System", "DejaVu Sans");
    {
      const Fonts::StandInOverride inner("System", "DejaVu Serif");
      EXPECT_EQ(Fonts::StandIn("System"), "DejaVu Serif");
    }
    // The inner override has ended: back to the outer one's font, not yet to Cantarell.
    EXPECT_EQ(Fonts::StandIn("System"), "DejaVu Sans");
    EXPECT_EQ(Fonts::StandIn("Times"), "Liberation Serif");  // other faces untouched
  }
  EXPECT_EQ(Fonts::StandIn("System"), "Cantarell");
}

}  // namespace
