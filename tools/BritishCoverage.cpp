// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT
#include "BritishCoverage.h"

#include <map>
#include <set>
#include <stdexcept>

#include "EspeakRun.h"
#include "Rules.h"

namespace RhymeLists {

Figures RankedCoverage(const std::vector<std::string>& ranked, const Lexicon& british,
                       const BritishSources& sources, const std::filesystem::path& dir) {
  // Far more words than the 5,000 with a rhyme, to find them among.
  constexpr size_t kAsked = 20000;
  std::vector<std::string> words, unheard;
  std::set<std::string> seen;
  for (const std::string& w : ranked) {
    if (words.size() == kAsked) break;
    // Words as the lists take them: two letters or more, with a vowel letter (not pp, vs).
    bool plain = w.size() > 1 && w.find_first_of("aeiouy") != std::string::npos &&
                 w.find_first_not_of("abcdefghijklmnopqrstuvwxyz") == std::string::npos;
    if (!plain || !sources.spellings.count(w) || !seen.insert(w).second) continue;
    if (auto c = sources.corrections.find(w); c != sources.corrections.end() && c->second == "-")
      continue;
    words.push_back(w);
    if (!british.phones.count(w) && !sources.corrections.count(w)) unheard.push_back(w);
  }
  std::vector<std::string> said = SpeakAll(unheard, kBritishVoice);
  std::map<std::string, std::string> phones;
  for (const auto& [w, p] : british.phones) phones[w] = p.front();
  for (const auto& [w, p] : sources.corrections)
    if (p != "-" && seen.count(w)) phones[w] = p;
  for (size_t i = 0; i < unheard.size(); ++i)
    phones[unheard[i]] = BritishPhones(unheard[i], said[i], "", sources);

  std::map<std::string, std::vector<std::pair<std::string, std::string>>> byPart;
  std::map<std::string, Rhyme> rhymes;
  for (const auto& [w, p] : phones)
    if (auto r = RhymeOf(p, Speech::British)) {
      byPart[r->part].emplace_back(w, r->onset);
      rhymes.emplace(w, *r);
    }
  std::map<std::string, std::set<std::string>> filesOf;
  for (const Vowel& v : kVowels)
    for (Type t : {Type::Single, Type::Double, Type::Triple})
      for (const auto& g : ReadGroups(ReadFile(dir / PageName(v.code, t))))
        for (const std::string& w : g) filesOf[w].insert(PageName(v.code, t));

  Figures f;
  size_t taken = 0;
  for (const std::string& w : words) {
    auto r = rhymes.find(w);
    if (r == rhymes.end() || taken == 5000) continue;
    // A rhyme as the lists count one: not the word with a prefix (covered, discovered).
    if (!HasTrueRhyme(byPart[r->second.part])) continue;
    std::string page = PageName(BritishVowelCode(r->second.part), r->second.type);
    if (filesOf[w].count(page)) {
      ++f.found5000;
      if (taken < 1000) ++f.found1000;
    } else {
      f.missing.push_back(w);
    }
    ++taken;
  }
  return f;
}

}  // namespace RhymeLists
