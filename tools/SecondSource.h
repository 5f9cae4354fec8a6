// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

// A second, independent pronunciation source: the espeak-ng speech synthesizer of the
// system, asked at generation time. Its answers confirm a dictionary's variant or its stress;
// nothing of them is stored.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace RhymeLists {

// espeak-ng's phoneme mnemonics ("b'Vt#3") written as the dictionary writes pronunciations
// ("B AH1 T ER0"). Empty when they hold no vowel.
std::string FromEspeak(std::string_view mnemonics);

// What espeak-ng says for each word, in the dictionary's notation. Throws when it cannot be run.
std::map<std::string, std::string> HearAll(const std::vector<std::string>& words);

}  // namespace RhymeLists
