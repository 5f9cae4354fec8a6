// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

#pragma once

#include "PageWindow.h"
#include "ShortString.h"

namespace Rimescrn {

// Shows a page in the window's display: `requested` is a help page's file name, or empty for
// the rhyme list of the selection. Empties the display first; every failure is an exception
// and leaves the display empty; no file stays open.
void LoadFile(ShortString requested, PageWindow& window);

}  // namespace Rimescrn
