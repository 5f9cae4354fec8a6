// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT
//
// The British lists' words as the British word list spells them (colour, centre, defence).
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace RhymeLists {

// Spellings of one word on either side of the Atlantic share this key (color, colour; defense,
// defence; anemia, anaemia; sceptic, skeptic).
std::string BritishKey(std::string_view word);

// For each of `words`: itself when the British word list holds it; else the listed word that
// `irregular` makes of it (pajamas: pyjamas; airplanes: aeroplanes, by the start of the word),
// or failing that the one listed word of the same key, a British-only spelling before one both
// lists hold. Words with no British spelling are not in the answer.
std::map<std::string, std::string> BritishSpellings(
    const std::vector<std::string>& words, const std::set<std::string>& british,
    const std::set<std::string>& american, const std::map<std::string, std::string>& irregular);

}  // namespace RhymeLists
