// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

// Choosing the words of the lists and the pronunciations that place them.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Agreement.h"
#include "Sources.h"

namespace RhymeLists {

struct Lexicon {
  std::map<std::string, long long> count;  // the chosen words
  // Their pronunciations: first the one that places a word in the first place, then the
  // variants it is listed under as well.
  std::map<std::string, std::vector<std::string>> phones;
  std::vector<std::string> notes;  // what was changed or set aside, and why, for the report
  // How a word is written in the lists when not in lower case (i: I, june: June).
  std::map<std::string, std::string> spelling;
  // Words that lead a group only when no other word of it can: vulgar and taboo words, and
  // words the dictionary says two ways.
  std::set<std::string> noHead;
  // How each entry the second source hears otherwise was settled, by word and rhyme part.
  std::map<std::pair<std::string, std::string>, Settled> settling;
};

// What the second source says for each of some words, in the dictionary's notation.
using Hearer = std::function<std::map<std::string, std::string>(const std::vector<std::string>&)>;
// Which of some words the second source's own word list holds.
using Lister = std::function<std::set<std::string>(const std::vector<std::string>&)>;

inline const std::set<std::string> kNoWords;

struct WordSources {
  const std::vector<Entry>& dictionary;
  const std::map<std::string, long long>& frequency;  // case as the list gives it
  const std::set<std::string>& wordList;
  const std::set<std::string>& blocked;
  const std::map<std::string, std::string>& corrections;  // word -> its one pronunciation
  // Words whose dictionary readings stand although the second source hears them otherwise.
  const std::set<std::string>& confirmed = kNoWords;
};

// Plain lower-case words of the dictionary that the word list holds and the frequency list
// counts in any case, less blocked words and the rarer spelling of a word spelt two ways; the
// pronoun I, the months and the days in capitals; the regular inflections of those words that
// the word list holds and the frequency list counts but the dictionary lacks. A block list line
// "~word" keeps the word from leading a group; "!word" keeps in a word a rule would leave out.
Lexicon ChooseWords(const WordSources& sources, const Hearer& hear, const Lister& listed = {});

// A name's lower-case homograph: the frequency list writes it capitalised, the word list holds
// the name, and no plural of it is counted in lower case (japan, matt; not god: gods).
bool IsName(std::string_view word, const std::map<std::string, long long>& frequency,
            const std::set<std::string>& wordList);

// A blocked word, or one of its inflections or compounds (shitting, whorehouse, bullshit),
// unless the block list keeps it in with a "!word" line.
bool IsBlocked(std::string_view word, const std::set<std::string>& blocked,
               const std::set<std::string>& wordList);

// A variant that only drops consonants of the first pronunciation (last as "las").
bool IsReducedForm(std::string_view variant, std::string_view first);

// The first pronunciation with its main stress where the second source puts it, when the
// dictionary stresses a suffix (actuate) or gives two main stresses (artsy); unchanged else.
std::string FixStress(std::string_view word, std::string_view phones, std::string_view heard,
                      const std::set<std::string>& wordList);

// Spellings of one word (theater, theatre; traveling, travelling) share this key.
std::string SpellingKey(std::string_view word);

}  // namespace RhymeLists
