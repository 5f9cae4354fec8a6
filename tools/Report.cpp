// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

#include "Report.h"

#include <algorithm>
#include <sstream>

namespace RhymeLists {

// Reads rhyme list files back and measures them against the words they should hold. ReadGroups
// skips a file's first two lines and takes each run of letters as a lowercase word, so "GOOD:
// could, would" gives good, could, would. Measure first finds the rhyme part that the members of
// each group share, then walks the groups again to count entries, heads and disagreements with the
// second hearing, and last looks for the rhymable words on the lists. CountCoverage does that last
// count, both for the lexicon's own order and for another ranking.
std::vector<std::vector<std::string>> ReadGroups(const std::string& text) {
  std::vector<std::vector<std::string>> groups;
  std::istringstream in(text);
  std::string line;
  for (int n = 0; std::getline(in, line); ++n) {
    if (n < 2) continue;
    std::vector<std::string> words;
    std::string w;
    for (char c : line) {
      if (c >= 'A' && c <= 'Z')
        w += static_cast<char>(c - 'A' + 'a');
      else if (c >= 'a' && c <= 'z')
        w += c;
      else if (!w.empty())
        words.push_back(std::move(w)), w.clear();
    }
    if (!w.empty()) words.push_back(std::move(w));
    if (!words.empty()) groups.push_back(std::move(words));
  }
  return groups;
}

namespace {

bool OnPage(const Rhyme& r, std::string_view code, Type type) {
  if (r.type != type) return false;
  // A part that needs its spelling to settle the vowel is accepted on either page, since a Rhyme
  // alone does not tell the spelling.
  return NeedsSpelling(r.part) ? (code == "Ah" || code == "Ob") : VowelCode(r.part) == code;
}

}  // namespace

void CountCoverage(Figures& f, std::vector<std::string> words,
                   const std::map<std::string, long long>& count,
                   const std::function<bool(const std::string&)>& onItsList) {
  // Each word needs an entry in count, or at throws. Equal counts go by the alphabet, which keeps
  // the cut at 1,000 and 5,000 the same from run to run.
  std::sort(words.begin(), words.end(), [&](const std::string& a, const std::string& b) {
    long long ca = count.at(a), cb = count.at(b);
    return ca != cb ? ca > cb : a < b;
  });
  for (size_t i = 0; i < std::min<size_t>(words.size(), 5000); ++i) {
    if (onItsList(words[i])) {
      ++f.found5000;
      if (i < 1000) ++f.found1000;
    } else {
      f.missing.push_back(words[i]);
    }
  }
}

Figures Measure(const Inputs& in, const std::filesystem::path& data, const Hearer& hear,
                const std::vector<std::string>& otherRanking) {
  std::map<std::string, std::vector<std::string>> raw;
  for (const Entry& e : in.dictionary) raw[e.word].push_back(e.phones);
  const Lexicon& lex = in.lexicon;
  // The readings the lists place words by first: the inflections the dictionary lacks and the
  // words put right by hand.
  for (const auto& [w, p] : lex.phones) {
    std::vector<std::string>& readings = raw[w];
    if (in.corrections.count(w)) readings.clear();
    // In front, so the lists' readings are tried before the dictionary's, which stay behind them
    // for words without a correction. A reading present twice changes nothing: the votes below use
    // a set, and the search for a placing reading stops at the first match.
    readings.insert(readings.begin(), p.begin(), p.end());
  }

  struct Listed {
    std::string file;
    std::vector<std::string> words;
    std::string part;  // the one most members share
  };
  std::vector<Listed> listed;
  std::map<std::string, std::set<std::string>> filesOf;  // word -> files it is in
  std::set<std::string> words;
  for (const Vowel& v : kVowels)
    for (Type t : {Type::Single, Type::Double, Type::Triple}) {
      std::string file = PageName(v.code, t);
      for (auto& g : ReadGroups(ReadFile(data / file))) {
        std::map<std::string, int> shared;
        for (const std::string& w : g) {
          std::set<std::string> parts;
          for (const std::string& p : raw[w])
            if (auto r = RhymeOf(p); r && OnPage(*r, v.code, t)) parts.insert(r->part);
          for (const std::string& p : parts) ++shared[p];
          filesOf[w].insert(file);
          words.insert(w);
        }
        std::string part;
        int most = 0;
        // The part with the most votes wins: 4 against 2 takes the one with 4. A tie goes to the
        // part that sorts first, and if no member has a reading that fits this page the part stays
        // empty.
        for (const auto& [p, n] : shared)
          if (n > most) part = p, most = n;
        listed.push_back({file, std::move(g), part});
      }
    }

  Figures f;
  std::map<std::string, std::map<std::string, int>> heads;  // file -> head -> groups
  std::vector<std::string> all(words.begin(), words.end());
  std::map<std::string, std::string> heard = hear(all);
  for (const Listed& g : listed) {
    ++f.groups;
    f.entries += g.words.size();
    // Counts on reaching two, so a head with three groups in a file is still counted once.
    if (++heads[g.file][g.words.front()] == 2) ++f.doubleHeads;
    auto firstOf = [&](const std::string& w) -> std::optional<Rhyme> {
      auto l = lex.phones.find(w);
      if (l != lex.phones.end()) return RhymeOf(l->second.front());
      auto r = raw.find(w);
      return r == raw.end() ? std::nullopt : RhymeOf(r->second.front());
    };
    auto head = firstOf(g.words.front());
    if (!head || head->part != g.part) ++f.variantHeads;
    std::vector<std::pair<std::string, std::string>> onsets;  // word, onset
    for (const std::string& w : g.words) {
      std::optional<Rhyme> placing;
      for (const std::string& p : raw[w])
        if (auto r = RhymeOf(p); r && r->part == g.part) {
          onsets.emplace_back(w, r->onset);
          placing = r;
          break;
        }
      if (!placing) placing = firstOf(w);
      auto h = heard.find(w);
      // Entries without a hearing are left out of heard as well, so the shares are of entries that
      // could be compared.
      if (!placing || h == heard.end() || h->second.empty()) continue;
      auto theirs = RhymeOf(h->second);
      ++f.heard;
      if (!theirs || LooseKey(theirs->part) != LooseKey(placing->part)) ++f.disagreed;
      if (Disagrees(*placing, h->second)) {
        ++f.disputed;
        auto how = lex.settling.find({w, placing->part});
        // A dispute with no record for this word and part counts as Open, so the settled counts
        // add up to disputed.
        Settled way = how == lex.settling.end() ? Settled::Open : how->second;
        ++f.settled[static_cast<size_t>(way)];
        f.disagreements.push_back(w + " " + g.file + " " + placing->part + " / " + h->second +
                                  " / " + std::string(SettledName(way)));
      }
    }
    // onsets holds only words with a reading in the group's part, so its first entry may not be
    // the head's; then nothing is compared and no entry counts as identical.
    for (size_t i = 1; i < onsets.size(); ++i)
      if (onsets.front().first == g.words.front() &&
          !TrulyRhyme(onsets[0].first, onsets[0].second, onsets[i].first, onsets[i].second))
        ++f.identicalToHead;
    if (!HasTrueRhyme(onsets)) ++f.noTrueRhyme;
  }

  // Words of families with a true rhyme by first pronunciations, most common first.
  std::map<std::string, std::vector<std::pair<std::string, std::string>>> byPart;
  for (const auto& [w, p] : lex.phones)
    if (auto r = RhymeOf(p.front())) byPart[r->part].emplace_back(w, r->onset);
  std::vector<std::string> ranked;
  for (const auto& [part, members] : byPart)
    if (HasTrueRhyme(members))
      for (const auto& member : members) ranked.push_back(member.first);
  auto onItsList = [&](const std::string& w) {
    // Both lookups rely on the word coming from ranked, whose members have a first pronunciation
    // in the lexicon that gives a rhyme. Asking about another word could throw or dereference an
    // empty optional.
    Rhyme r = *RhymeOf(lex.phones.at(w).front());
    // The vowel code is the file's name up to the first dot, and the type is its last character, a
    // digit.
    for (const std::string& file : filesOf[w])
      if (OnPage(r, file.substr(0, file.find('.')), static_cast<Type>(file.back() - '0')))
        return true;
    return false;
  };
  if (!otherRanking.empty()) {
    std::set<std::string> rhymable(ranked.begin(), ranked.end());
    // Places are negated because CountCoverage puts higher values first: index 0 gets 0, index 1
    // gets -1. A repeated word keeps its first, better place.
    std::map<std::string, long long> rank;  // higher for the commoner
    std::vector<std::string> there;
    for (size_t i = 0; i < otherRanking.size(); ++i)
      if (rhymable.count(otherRanking[i]) &&
          rank.emplace(otherRanking[i], -static_cast<long long>(i)).second)
        there.push_back(otherRanking[i]);
    // A separate Figures, so that these counts and missing words do not mix with those by the
    // lexicon's own order.
    Figures other;
    CountCoverage(other, std::move(there), rank, onItsList);
    f.other1000 = other.found1000;
    f.other5000 = other.found5000;
    f.otherMissing = std::move(other.missing);
  }
  CountCoverage(f, std::move(ranked), lex.count, onItsList);
  return f;
}

}  // namespace RhymeLists
