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

// What becomes of the a that the voice lengthens by its spelling rules (aa): long in a word of
// the closed set that has it long (bath, dance), where a stressed short a is made long too
// (advance); short elsewhere (plastic, rant).
enum class LongA { AsSaid, Bath, Trap };

// The voice's mnemonics, parted by '_' ("k_'O:_t"), as the dictionary writes pronunciations
// ("K AO1 T"). The British vowels the dictionary has no phone for get phones of their own: OH
// for the vowel of lot, IA, EA and UA for those of near, square and cure. Empty when they hold
// no vowel; throws on a mnemonic it does not know.
std::string FromRp(std::string_view mnemonics, LongA longA = LongA::AsSaid);

// What the British lists are made of besides the American lists' words and the voice.
struct BritishSources {
  // word -> its pronunciation, or "-" for a word left out
  const std::map<std::string, std::string>& corrections;
  const std::set<std::string>& bath;       // the words whose a is long
  const std::set<std::string>& wordList;   // the American lists' word list, for compounds
  const std::set<std::string>& spellings;  // the British word list
  const std::map<std::string, std::string>& irregular;  // American -> British starts of words
  // Words whose stress or stressed vowel in RP is none the dictionary's American one can be
  // (narrator, resource; privacy, process, zebra): the voice's stands.
  const std::set<std::string>& asSaid;
};

// The British pronunciation of `word` from what the voice says for it: its a long or short by
// the closed set, happY at the end kept apart from the weak vowels (movies, movers), the -eur of
// French words as in fur, and the stress of a final -ee or -teen where `american` has it.
std::string BritishPhones(std::string_view word, std::string_view mnemonics,
                          std::string_view american, const BritishSources& sources);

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
  size_t corrected = 0;   // put right by hand, or left out by hand
  size_t respelt = 0;     // spelt as the British word list spells them
  size_t unspelt = 0;     // not in the British word list in any spelling: left out
  size_t unstressed = 0;  // no main stress in the dictionary (the), or none heard: left out
  std::vector<std::string> leftOutWords;
  std::vector<std::string> carried;  // put right as the corrected word they hold
  // Stressed with a vowel that the dictionary's vowel there is not in RP.
  std::vector<std::string> vowelDisputed;
};

// Settles each word of `dictionary` (word -> the pronunciations the American lists place it
// by, the one that places it first): a correction when there is one, or one carried to the
// word's inflections and compounds (ones, oneself); else what the voice says (`said`) when its
// stress agrees with the dictionary's, or when it does not but the voice's own word list holds
// the word (`listed`, asked only of those); else the word is left out.
using ListedIn = std::function<std::set<std::string>(const std::vector<std::string>&)>;
BritishWords SettleBritish(const std::map<std::string, std::vector<std::string>>& dictionary,
                           const std::map<std::string, std::string>& said, const ListedIn& listed,
                           const BritishSources& sources);

// The British lists' words: those of `american` that settle, as the British word list spells
// them, each with its British pronunciation and its American count, asking espeak-ng. Any
// pronunciation `dictionary` gives a word may confirm the voice's stress (adult, detail:
// American first, British second). `settled` receives the tally.
Lexicon BritishLexicon(const Lexicon& american, const std::vector<Entry>& dictionary,
                       const BritishSources& sources, BritishWords* settled = nullptr);

}  // namespace RhymeLists
