// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>

#include "PageWindow.h"
#include "ShortString.h"

// The browser's state: module-level data of the main window's unit, one set per run.
namespace Rimescrn {

inline ShortString VowelCode;  // code of the vowel sound chosen last, or empty
inline ShortString RhymeType;  // digit of the rhyme type chosen last, or empty
inline ShortString PageName;   // the help page asked for while its handler runs, else empty

// Puts the state back as it is at start; for tests.
void ResetSelection();

// The page file name a request resolves to. Stores the "A" and "1" defaults on every call.
ShortString ResolvePageName(const ShortString& requested);

// The event rules: what a vowel button, a rhyme type button or a help entry does once it has
// become checked or been chosen. A failure leaves them at once; PageName is empty afterwards.
void VowelChosen(std::size_t vowelRow, PageWindow& window);
void RhymeTypeChosen(std::size_t rhymeRow, PageWindow& window);
void HelpPageChosen(std::size_t helpRow, PageWindow& window);

}  // namespace Rimescrn
