// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

// British speech for the rhyme lists: Received Pronunciation from espeak-ng's en-gb-x-rp voice,
// checked against the pronouncing dictionary's stress, in the dictionary's notation.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Words.h"

namespace RhymeLists {

inline constexpr std::string_view kBritishVoice = "en-gb-x-rp";

// The voice's mnemonics, parted by '_' ("k_'O:_t"), as the dictionary writes pronunciations
// ("K AO1 T"). The British vowels the dictionary has no phone for get phones of their own: OH
// for the vowel of lot, IA, EA and UA for those of near, square and cure. Empty when they hold
// no vowel; throws on a mnemonic it does not know.
std::string FromRp(std::string_view mnemonics);

// Whether a British pronunciation puts its main stress where one of the dictionary's puts a
// stress, counting syllables from the end, with a vowel straight after another free to be part
// of it or a syllable of its own (fire, power).
bool StressAgrees(std::string_view british, const std::vector<std::string>& dictionary);

// The vowel code of a British rhyme part ("AO T" -> "Ob").
std::string_view BritishVowelCode(std::string_view part);

struct BritishWords {
  std::map<std::string, std::string> phones;  // word -> its one British pronunciation
  size_t agreed = 0;                          // stressed where the dictionary stresses it
  size_t listed = 0;      // stressed otherwise, as the voice's own word list has it: kept
  size_t leftOut = 0;     // stressed otherwise by the voice's spelling rules: left out
  size_t corrected = 0;   // put right by hand
  size_t unstressed = 0;  // no main stress in the dictionary (the), or none heard: left out
  std::vector<std::string> leftOutWords;
};

// Settles each word of `dictionary` (word -> the pronunciations the American lists place it
// by): a correction when there is one, else what the voice says (`said`) when its stress agrees
// with the dictionary's, or when it does not but the voice's own word list holds the word
// (`listed`, asked only of those); else the word is left out.
using ListedIn = std::function<std::set<std::string>(const std::vector<std::string>&)>;
BritishWords SettleBritish(const std::map<std::string, std::vector<std::string>>& dictionary,
                           const std::map<std::string, std::string>& said, const ListedIn& listed,
                           const std::map<std::string, std::string>& corrections);

// The British lists' words: those of `american` that settle, each with its British
// pronunciation and its American count, asking espeak-ng. Any pronunciation `dictionary` gives
// a word may confirm the voice's stress (adult, detail: American first, British second).
// `settled` receives the tally.
Lexicon BritishLexicon(const Lexicon& american, const std::vector<Entry>& dictionary,
                       const std::map<std::string, std::string>& corrections,
                       BritishWords* settled = nullptr);

}  // namespace RhymeLists
