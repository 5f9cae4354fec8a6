// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT
#include "BritishSpelling.h"

#include "Words.h"

namespace RhymeLists {
namespace {

// Matches words to British spellings by reducing both sides to a shared key. BritishKey puts a
// spelling through a fixed series of replacements; BritishSpellings indexes the British list by
// that key and looks up the words the list lacks, once the irregular forms have failed. A key
// serves for comparison alone and need not be a real word: what is returned comes from the British
// list.
void ReplaceAll(std::string& s, std::string_view from, std::string_view to) {
  for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
    s.replace(at, from.size(), to);
}

// At least two letters must stand before the ending, and a plural keeps its s: omelettes becomes
// omelets.
void ReplaceEnd(std::string& s, std::string_view from, std::string_view to) {
  for (std::string_view tail : {"", "s"}) {
    std::string ending = std::string(from) + std::string(tail);
    if (s.size() > ending.size() + 1 && s.ends_with(ending)) {
      s = s.substr(0, s.size() - ending.size()) + std::string(to) + std::string(tail);
      return;
    }
  }
}

}  // namespace

std::string BritishKey(std::string_view word) {
  std::string k(word);
  // -re inside a word and before an ending: centred, centrepiece, fibreglass, manoeuvring.
  for (std::string_view c : {"t", "b", "v", "g"}) {
    std::string re = std::string(c) + "re", er = std::string(c) + "er";
    // The -red and -ring forms go before the plain swap, which would make centred into centerd.
    // Here it becomes centered, which the American spelling already is.
    ReplaceAll(k, std::string(c) + "red", er + "ed");
    ReplaceAll(k, std::string(c) + "ring", er + "ing");
    ReplaceAll(k, re, er);
  }
  k = SpellingKey(k);
  ReplaceAll(k, "ae", "e");      // anaemia, paediatric
  ReplaceAll(k, "oe", "e");      // foetus, manoeuvre
  ReplaceAll(k, "yz", "ys");     // analyse, paralysing
  ReplaceAll(k, "ould", "old");  // mould, smoulder
  ReplaceAll(k, "oult", "olt");  // moult
  ReplaceAll(k, "dgement", "dgment");
  ReplaceAll(k, "eable", "able");  // liveable
  ReplaceAll(k, "ence", "ense");   // defence, defenceless
  ReplaceAll(k, "pp", "p");        // worshipped
  ReplaceAll(k, "oguing", "oging");
  ReplaceAll(k, "ogue", "og");  // catalogued
  if (k.starts_with("scep")) k.replace(0, 4, "skep");
  ReplaceEnd(k, "ette", "et");  // omelette
  return k;
}

std::map<std::string, std::string> BritishSpellings(
    const std::vector<std::string>& words, const std::set<std::string>& british,
    const std::set<std::string>& american, const std::map<std::string, std::string>& irregular) {
  std::map<std::string, std::vector<std::string>> byKey;
  for (const std::string& w : british) byKey[BritishKey(w)].push_back(w);
  std::map<std::string, std::string> out;
  for (const std::string& w : words) {
    if (british.count(w)) {
      out[w] = w;
      continue;
    }
    std::string found;
    // There is no break, so the last fit wins. The map is sorted, so of two starts that both fit,
    // the longer comes later and overrides the shorter.
    for (const auto& [from, to] : irregular)
      if (w.starts_with(from) && british.count(to + w.substr(from.size())))
        found = to + w.substr(from.size());
    if (found.empty()) {
      // The first candidate stands unless the American list holds it too and a later one is
      // British only. Candidates come in the set's order, so ties go to the alphabetically first.
      auto k = byKey.find(BritishKey(w));
      if (k != byKey.end())
        for (const std::string& b : k->second)
          if (found.empty() || (american.count(found) && !american.count(b))) found = b;
    }
    if (!found.empty()) out[w] = found;
  }
  return out;
}

}  // namespace RhymeLists
