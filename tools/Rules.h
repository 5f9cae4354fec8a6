// What makes words rhyme in the lists: the stressed vowel, the rhyme type and the rhyme part.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace pages {

enum class Type { Single = 1, Double = 2, Triple = 3 };

struct Rhyme {
  // From the last primary-stressed vowel to the end, stress marks dropped, with the sounds
  // the lists hear as one written alike ("IY R" for both IH R and IY R).
  std::string part;
  Type type;
  int syllablesBefore;  // vowels ahead of the stressed one, to find how it is spelt
};

// No value for pronunciations without a primary stress or with more than two syllables
// after it.
std::optional<Rhyme> rhymeOf(std::string_view phones);

struct Vowel {
  std::string_view code;     // as in the page names: "A", "Ah", ... "Ur"
  std::string_view caption;  // the button's: "(ay)", "(ah)", ...
};
extern const std::array<Vowel, 15> kVowels;

// A part led by AA sits under (ob) or (ah) by how its family spells the vowel.
bool needsSpelling(std::string_view part);
std::string_view vowelCode(std::string_view part, bool familySpellsO = false);

// Whether the letters of the stressed vowel hold an o ("job", not "father").
bool spellsWithO(std::string_view word, int syllablesBefore);

std::string_view typeName(Type type);

}  // namespace pages
