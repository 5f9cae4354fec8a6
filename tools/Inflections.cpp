// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT
#include "Inflections.h"

#include <algorithm>
#include <string>

#include "Rules.h"

namespace RhymeLists {
namespace {

bool IsVowelLetter(char c) { return std::string_view("aeiou").find(c) != std::string_view::npos; }

// A stressed ending of one vowel letter and one consonant doubles it before a vowel (stopped).
bool DoublesLast(std::string_view w) {
  size_t n = w.size();
  return n >= 3 && std::string_view("wxy").find(w[n - 1]) == std::string_view::npos &&
         !IsVowelLetter(w[n - 1]) && IsVowelLetter(w[n - 2]) && !IsVowelLetter(w[n - 3]);
}

}  // namespace

std::vector<Entry> Inflections(std::string_view word, std::string_view phones) {
  std::vector<std::string_view> ph = SplitPhones(phones);
  if (ph.empty() || word.size() < 2) return {};
  std::string w(word), last(ph.back());
  std::string_view l = last;
  auto in = [&](std::initializer_list<std::string_view> set) {
    return std::find(set.begin(), set.end(), l) != set.end();
  };
  bool sibilant = in({"S", "Z", "SH", "ZH", "CH", "JH"});
  bool voiceless = in({"P", "T", "K", "F", "TH", "S", "SH", "CH"});
  bool e = w.back() == 'e', y = w.back() == 'y' && !IsVowelLetter(w[w.size() - 2]);
  std::string stem = y ? w.substr(0, w.size() - 1) + "i" : e ? w.substr(0, w.size() - 1) : w;
  // A stressed last syllable doubles its consonant (stopped); an unstressed one does not
  // (visited). Undoubled, a stressed one is another word's inflection (tubed is tube's).
  char lastStress = 0;
  for (std::string_view q : ph)
    if (StressOf(q)) lastStress = StressOf(q);
  bool doubles = DoublesLast(w) && lastStress == '1';
  std::string doubled = doubles ? w + w.back() : std::string();
  std::string p(phones);
  std::vector<Entry> out;
  auto add = [&](const std::string& spelt, std::string_view tail) {
    if (!spelt.empty()) out.push_back({spelt, p + " " + std::string(tail)});
  };
  // -s and -es
  std::string_view s = sibilant ? "IH0 Z" : voiceless ? "S" : "Z";
  bool es = w.ends_with("s") || w.ends_with("x") || w.ends_with("z") || w.ends_with("ch") ||
            w.ends_with("sh");
  add(y ? stem + "es" : es ? w + "es" : w + "s", s);
  if (w.ends_with('o')) add(w + "es", s);
  // -ed, -ing, -er, -est: a silent e gives way, a y after a consonant becomes i
  std::string_view ed = in({"T", "D"}) ? "IH0 D" : voiceless ? "T" : "D";
  for (auto [suffix, tail] : {std::pair<std::string_view, std::string_view>{"ed", ed},
                              {"ing", "IH0 NG"},
                              {"er", "ER0"},
                              {"est", "AH0 S T"}}) {
    if (suffix == "er" && ph.back() == "ER0") continue;
    if ((suffix == "er" || suffix == "est") && w.ends_with("ee")) continue;  // leer is no lee-er
    std::string base = suffix == "ing" ? (e && !w.ends_with("ee") ? stem : w) : stem;
    if (suffix == "ing" && y) base = w;
    // The weak vowel of -le goes before a vowel: addle, addling (AD-ling).
    if (w.ends_with("le") && ph.size() > 2 && ph.back() == "L" && ph[ph.size() - 2] == "AH0" &&
        suffix != "ed") {
      std::string shorter(phones.substr(0, phones.size() - 6));
      out.push_back({base + std::string(suffix), shorter + " L " + std::string(tail)});
      continue;
    }
    add((doubles ? doubled : base) + std::string(suffix), tail);
  }
  return out;
}

}  // namespace RhymeLists
