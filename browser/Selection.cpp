// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

#include "Selection.h"

#include "LoadFile.h"
#include "Tables.h"

namespace Rimescrn {

// Turns choices into page requests: a choice is stored in the shared state, then LoadFile is given
// PageName, which is empty unless a help page was chosen.
void ResetSelection() {
  VowelCode = {};
  RhymeType = {};
  PageName = {};
}

ShortString ResolvePageName(const ShortString& requested) {
  if (VowelCode.empty()) VowelCode = kVowelSounds[kAy].code;
  if (RhymeType.empty()) RhymeType = kRhymeKinds[kSingle].digit;
  if (!requested.empty()) return requested;
  // Code "Ob" and digit "2" give "Ob.2".
  return VowelCode + "." + RhymeType.str();
}

void VowelChosen(std::size_t vowelRow, PageWindow& window) {
  VowelCode = kVowelSounds[vowelRow].code;
  LoadFile(PageName, window);
}

void RhymeTypeChosen(std::size_t rhymeRow, PageWindow& window) {
  RhymeType = kRhymeKinds[rhymeRow].digit;
  LoadFile(PageName, window);
}

void HelpPageChosen(std::size_t helpRow, PageWindow& window) {
  // Clearing in a destructor also covers a LoadFile that throws; a PageName left behind would make
  // the next vowel click ask for the help page again.
  struct EmptyPageNameOnExit {
    ~EmptyPageNameOnExit() { PageName = {}; }
  } emptyOnExit;
  PageName = kHelpPages[helpRow].file;
  LoadFile(PageName, window);
}

}  // namespace Rimescrn
