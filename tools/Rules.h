// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

// What makes words rhyme in the lists: the stressed vowel, the rhyme type and the rhyme part.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace RhymeLists {

enum class Type { Single = 1, Double = 2, Triple = 3 };

// Whose speech a set of lists rhymes by: the dictionary's American, or Received Pronunciation.
enum class Speech { American, British };

struct Rhyme {
  // From the last primary-stressed vowel to the end, stress marks dropped, with the sounds
  // the lists hear as one written alike ("IY R" for both IH R and IY R).
  std::string part;
  Type type;
  int syllablesBefore;  // vowels ahead of the stressed one, to find how it is spelt
  int syllables;
  // The consonants just ahead of the stressed vowel: words that share them as well as the part
  // are identical rhymes (welcome, unwelcome), not rhymes.
  std::string onset;
};

// No value for pronunciations without a primary stress or with more than two syllables
// after it.
std::optional<Rhyme> RhymeOf(std::string_view phones, Speech speech = Speech::American);

struct Vowel {
  std::string_view code;     // as in the page names: "A", "Ah", ... "Ur"
  std::string_view caption;  // the button's: "(ay)", "(ah)", ...
};
extern const std::array<Vowel, 15> kVowels;

// A part led by AA sits under (ob) or (ah) by how its family spells the vowel; British speech
// keeps the two vowels apart.
bool NeedsSpelling(std::string_view part, Speech speech = Speech::American);
std::string_view VowelCode(std::string_view part, bool familySpellsO = false,
                           Speech speech = Speech::American);

// Whether the letters of the stressed vowel hold an o ("job", not "father"). Knowing how many
// syllables the word has lets a vowel pair that is two syllables (the "io" of curiosity, the
// "eo" of geology) count as two.
bool SpellsWithO(std::string_view word, int syllablesBefore, int syllables = 0);

// A rhyme part with its weak vowels written alike, for comparing pronunciations from sources
// that write weak vowels differently.
std::string LooseKey(std::string_view part);

// Two words with one rhyme part truly rhyme when the sounds ahead of it differ, and one word is
// not just the other with more in front (welcome, unwelcome; patient, impatient).
bool TrulyRhyme(std::string_view a, std::string_view onsetA, std::string_view b,
                std::string_view onsetB);

// Whether a family of (word, onset) pairs holds two words that truly rhyme, a word with a
// prefix counting as the word itself.
bool HasTrueRhyme(const std::vector<std::pair<std::string, std::string>>& members);

std::string_view TypeName(Type type);

// The file of a vowel sound's list of one type: "Oo.1".
std::string PageName(std::string_view code, Type type);

// The phones of a pronunciation or a rhyme part, as parted by spaces.
std::vector<std::string_view> SplitPhones(std::string_view phones);

// A vowel phone's stress digit; 0 for a consonant.
char StressOf(std::string_view phone);

}  // namespace RhymeLists
