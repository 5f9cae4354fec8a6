// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT
#include "Agreement.h"

#include <algorithm>
#include <stdexcept>

namespace RhymeLists {
namespace {

std::string StressedVowel(std::string_view part) {
  return std::string(SplitPhones(LooseKey(part)).front());
}

// Syllables after the main stress, counted from the end; -1 with none.
int StressFromEnd(std::string_view phones) {
  int after = -1;
  for (std::string_view p : SplitPhones(phones))
    if (char s = StressOf(p)) after = s == '1' ? 0 : after < 0 ? -1 : after + 1;
  return after;
}

bool IsVowelToken(std::string_view t) {
  return t == "@" ||
         (t.size() == 2 && std::string_view("AEIOU").find(t[0]) != std::string_view::npos);
}

// A rhyme part with the weak vowels that may or may not make a syllable taken out: one after a
// vowel, an R or an L (fi-re, li-en, squir-rel), and the Y of a Y and a weak vowel (pavil-yon).
std::vector<std::string> WithoutGlides(std::string_view part) {
  std::vector<std::string> in;
  std::string key = LooseKey(part);
  for (std::string_view t : SplitPhones(key)) {
    if (t == "ER") {
      in.emplace_back("@");
      in.emplace_back("R");
    } else {
      in.emplace_back(t);
    }
  }
  std::vector<std::string> out;
  for (size_t i = 0; i < in.size(); ++i) {
    if (in[i] == "Y" && i + 1 < in.size() && in[i + 1] == "@") continue;
    if (in[i] == "@" && !out.empty() &&
        (IsVowelToken(out.back()) || out.back() == "R" || out.back() == "L"))
      continue;
    out.push_back(in[i]);
  }
  return out;
}

}  // namespace

bool Disagrees(const Rhyme& placing, std::string_view heard) {
  if (heard.empty()) return false;
  std::optional<Rhyme> theirs = RhymeOf(heard);
  return !theirs || theirs->type != placing.type ||
         StressedVowel(theirs->part) != StressedVowel(placing.part);
}

std::string_view SettledName(Settled how) {
  switch (how) {
    case Settled::Agrees:
      return "agreed";
    case Settled::Corrected:
      return "put right by a correction";
    case Settled::Confirmed:
      return "the dictionary's kept by a correction line";
    case Settled::WeakVowel:
      return "a weak vowel by a vowel or R heard as a syllable or not: the dictionary's kept";
    case Settled::BothReadings:
      return "heard as another reading of the dictionary: both kept";
    case Settled::Guessed:
      return "heard by spelling rules only: the dictionary's kept";
    case Settled::Open:
      return "open";
  }
  throw std::invalid_argument("settled");
}

Settled Settle(std::string_view placing, const std::vector<std::string>& readings,
               const Hearing& hearing) {
  std::optional<Rhyme> mine = RhymeOf(placing);
  if (!mine || !Disagrees(*mine, hearing.heard)) return Settled::Agrees;
  if (hearing.corrected) return Settled::Corrected;
  if (hearing.confirmed) return Settled::Confirmed;
  std::optional<Rhyme> theirs = RhymeOf(hearing.heard);
  if (theirs && StressedVowel(theirs->part) == StressedVowel(mine->part) &&
      WithoutGlides(theirs->part) == WithoutGlides(mine->part))
    return Settled::WeakVowel;
  int heardFromEnd = StressFromEnd(hearing.heard);
  bool otherReading = std::any_of(readings.begin(), readings.end(), [&](const std::string& other) {
    std::optional<Rhyme> r = RhymeOf(other);
    return other != placing && (theirs ? r && !Disagrees(*r, hearing.heard)
                                       : heardFromEnd >= 0 && StressFromEnd(other) == heardFromEnd);
  });
  // A noun and a verb (REC-ord, re-CORD) are two words, both listed; where one reading is a
  // slip (sun-SCREEN), a correction line says so.
  if (otherReading) return Settled::BothReadings;
  return hearing.listed ? Settled::Open : Settled::Guessed;
}

}  // namespace RhymeLists
