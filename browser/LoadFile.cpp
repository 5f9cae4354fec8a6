// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

#include "LoadFile.h"

#include "PageFile.h"
#include "Selection.h"
#include "Tables.h"
#include "TextFile.h"

namespace Rimescrn {

void LoadFile(ShortString requested, PageWindow& window) {
  const bool helpPage = !requested.empty();
  const ShortString pageFile = ResolvePageName(requested);
  if (helpPage)
    for (std::size_t row = 0; row < kVowelSounds.size(); ++row) window.UncheckVowelButton(row);

  window.ClearDisplay();
  // The check handle: its open decides whether the page can be shown and names the failure.
  // When the load fails, its destructor closes it quietly, so the load's failure is the one
  // reported.
  TTextFile check(pageFile.str());
  check.Reset();
  // The stream opens the entry the check handle found, so a folder is scanned once a load.
  window.SetDisplayText(ReadPageText(pageFile.str(), check.Entry()));
  check.Close();
}

}  // namespace Rimescrn
