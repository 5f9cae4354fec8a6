// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

#include "LoadFile.h"

#include "PageFile.h"
#include "Selection.h"
#include "Tables.h"

namespace Rimescrn {

// Resolves the request to a file name, then empties and refills the display through the window.
void LoadFile(ShortString requested, PageWindow& window) {
  const bool helpPage = !requested.empty();
  const ShortString pageFile = ResolvePageName(requested);
  if (helpPage)
    for (std::size_t row = 0; row < kVowelSounds.size(); ++row) window.UncheckVowelButton(row);

  // Emptied before the read, so a read that throws leaves no earlier page showing.
  window.ClearDisplay();
  // `text` views a temporary string that ends with this call.
  ReadPage(pageFile.str(), [&window](std::string_view text) { window.SetDisplayText(text); });
}

}  // namespace Rimescrn
