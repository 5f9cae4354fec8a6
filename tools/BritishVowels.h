// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT
//
// The vowels of Received Pronunciation that a stressed vowel of the pronouncing dictionary's
// American speech can be: its AA is that of father or of lot, its AE that of cat or of bath.
#pragma once

#include <string_view>

namespace RhymeLists {

// Where a vowel stands: before an r that ends the word or a consonant follows (car, card), before
// an r and a vowel (carry), or elsewhere.
enum class BeforeR { No, Final, Vowel };

// The British vowel phones `american` (a base phone, "AA") can be, most likely first, as
// FromRp writes them, parted by spaces ("AA OH").
std::string_view RpVowels(std::string_view american, BeforeR r);

}  // namespace RhymeLists
