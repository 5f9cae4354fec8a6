// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

#include "BritishReport.h"

#include <algorithm>

namespace RhymeLists {

// Reads the list pages back and scores them against the lexicon's pronunciations. One pass over
// the pages of each vowel and type counts groups and entries and notes in filesOf which pages hold
// a word. That index must be complete before the coverage step, which asks whether a word stands
// on the page its own sound names. EntriesOf walks the same pages on its own and shares no state
// with this.
Figures MeasureBritish(const Lexicon& british, const std::filesystem::path& dir) {
  auto rhymeOf = [&](const std::string& w) -> std::optional<Rhyme> {
    auto p = british.phones.find(w);
    if (p == british.phones.end()) return std::nullopt;
    return RhymeOf(p->second.front(), Speech::British);
  };
  Figures f;
  std::map<std::string, std::set<std::string>> filesOf;
  for (const Vowel& v : kVowels)
    for (Type t : {Type::Single, Type::Double, Type::Triple}) {
      std::string file = PageName(v.code, t);
      std::map<std::string, int> heads;
      for (const auto& g : ReadGroups(ReadFile(dir / file))) {
        ++f.groups;
        f.entries += g.size();
        // Counted at the second sight alone: three groups with one head add 1. The map starts
        // afresh for each page, so a head repeated on another page adds nothing.
        if (++heads[g.front()] == 2) ++f.doubleHeads;
        bool rhymes = false;
        // This loop runs on after a rhyme is found, because every word must reach filesOf; only
        // the search for pairs stops.
        for (size_t i = 0; i < g.size(); ++i) {
          filesOf[g[i]].insert(file);
          for (size_t j = i + 1; j < g.size() && !rhymes; ++j) {
            auto a = rhymeOf(g[i]), b = rhymeOf(g[j]);
            rhymes = a && b && a->part == b->part && TrulyRhyme(g[i], a->onset, g[j], b->onset);
          }
        }
        if (!rhymes) ++f.noTrueRhyme;
      }
    }

  std::map<std::string, std::vector<std::pair<std::string, std::string>>> byPart;
  for (const auto& entry : british.phones)
    if (auto r = rhymeOf(entry.first)) byPart[r->part].emplace_back(entry.first, r->onset);
  std::vector<std::string> ranked;
  // The partner is sought among the lexicon's words, so a word counts even when no page gives a
  // rhyme for it.
  for (const auto& [part, members] : byPart)
    for (const auto& member : members)
      if (std::any_of(members.begin(), members.end(), [&](const auto& m) {
            return TrulyRhyme(member.first, member.second, m.first, m.second);
          }))
        ranked.push_back(member.first);
  CountCoverage(f, std::move(ranked), british.count, [&](const std::string& w) {
    // Relies on w coming from ranked, whose words all had a value from rhymeOf; for others the
    // optional could be empty.
    Rhyme r = *rhymeOf(w);
    std::string page = PageName(VowelCode(r.part, false, Speech::British), r.type);
    return filesOf[w].count(page) > 0;
  });
  return f;
}

std::pair<size_t, size_t> EntriesOf(const std::vector<std::string>& words,
                                    const std::filesystem::path& dir) {
  std::set<std::string> these(words.begin(), words.end());
  std::pair<size_t, size_t> out;
  for (const Vowel& v : kVowels)
    for (Type t : {Type::Single, Type::Double, Type::Triple})
      for (const auto& g : ReadGroups(ReadFile(dir / PageName(v.code, t))))
        for (const std::string& w : g) {
          // A word standing in several groups counts once for each, in both numbers.
          ++out.second;
          if (these.count(w)) ++out.first;
        }
  return out;
}

}  // namespace RhymeLists
