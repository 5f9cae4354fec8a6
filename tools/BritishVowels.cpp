// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT
#include "BritishVowels.h"

namespace RhymeLists {
namespace {

struct Row {
  std::string_view american;
  BeforeR r;
  std::string_view british;
};

// Non-rhotic speech keeps an r only before a vowel: the vowel before a lost r is a long or
// centring one of its own (car AA, here IA, there EA, poor AO as the voice says cure).
constexpr Row kRows[] = {
    {"AA", BeforeR::No, "AA OH AO AE"},     // father, lot, caught, pasta
    {"AA", BeforeR::Final, "AA"},           // car
    {"AA", BeforeR::Vowel, "OH AA AE"},     // sorry, safari, carry
    {"AE", BeforeR::No, "AE AA"},           // cat, bath
    {"AE", BeforeR::Final, "AA EA"},        // are, bar
    {"AE", BeforeR::Vowel, "AE EA"},        // marry, parent
    {"AH", BeforeR::No, "AH OH"},           // cut, what
    {"AH", BeforeR::Final, "ER AH"},        // were
    {"AH", BeforeR::Vowel, "AH"},           // hurry
    {"AO", BeforeR::No, "AO OH AA"},        // caught, cloth, salsa
    {"AO", BeforeR::Final, "AO"},           // north, more
    {"AO", BeforeR::Vowel, "AO OH"},        // story, sorry
    {"AW", BeforeR::No, "AW"},              // out
    {"AW", BeforeR::Final, "AW"},           // hour
    {"AW", BeforeR::Vowel, "AW"},           // dowry
    {"AY", BeforeR::No, "AY"},              // eye
    {"AY", BeforeR::Final, "AY"},           // fire
    {"AY", BeforeR::Vowel, "AY"},           // iron
    {"EH", BeforeR::No, "EH"},              // bed
    {"EH", BeforeR::Final, "EA"},           // there
    {"EH", BeforeR::Vowel, "EH EA AE IA"},  // very, area, marry, hysteria
    {"ER", BeforeR::No, "ER"},              // nurse
    {"ER", BeforeR::Final, "ER"},           // fur
    {"ER", BeforeR::Vowel, "ER AH"},        // furry, hurry
    {"EY", BeforeR::No, "EY"},              // day
    {"EY", BeforeR::Final, "EA"},           // prayer
    {"EY", BeforeR::Vowel, "EA EY AE"},     // Mary, various, parent
    {"IH", BeforeR::No, "IH"},              // bit
    {"IH", BeforeR::Final, "IA"},           // here
    {"IH", BeforeR::Vowel, "IH IA"},        // mirror, serious
    {"IY", BeforeR::No, "IY IA"},           // see, idea
    {"IY", BeforeR::Final, "IA"},           // beer
    {"IY", BeforeR::Vowel, "IA IY"},        // hero
    {"OW", BeforeR::No, "OW"},              // go
    {"OW", BeforeR::Final, "AO"},           // more
    {"OW", BeforeR::Vowel, "AO"},           // glory
    {"OY", BeforeR::No, "OY"},              // boy
    {"OY", BeforeR::Final, "OY"},           // coir
    {"OY", BeforeR::Vowel, "OY"},           // royal
    {"UH", BeforeR::No, "UH UW"},           // good, boulevard
    {"UH", BeforeR::Final, "AO UA"},        // poor, tour
    {"UH", BeforeR::Vowel, "AO UA UH"},     // jury, courier
    {"UW", BeforeR::No, "UW UH"},           // food, room
    {"UW", BeforeR::Final, "AO UA"},        // sure
    {"UW", BeforeR::Vowel, "AO UA UH"},     // curious
};

}  // namespace

std::string_view RpVowels(std::string_view american, BeforeR r) {
  for (const Row& row : kRows)
    if (row.american == american && row.r == r) return row.british;
  return {};
}

}  // namespace RhymeLists
