// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

#include "Rules.h"

#include "British.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <stdexcept>
#include <vector>

namespace RhymeLists {

const std::array<Vowel, 15> kVowels = {{
    {"A", "(ay)"},
    {"Ah", "(ah)"},
    {"At", "(at)"},
    {"E", "(be)"},
    {"Eh", "(eh)"},
    {"I", "(eye)"},
    {"It", "(it)"},
    {"O", "(oh)"},
    {"Ob", "(ob)"},
    {"Oo", "(ood)"},
    {"Ow", "(ow)"},
    {"Oy", "(oy)"},
    {"U", "(you)"},
    {"Up", "(up)"},
    {"Ur", "(ur)"},
}};

std::vector<std::string_view> SplitPhones(std::string_view s) {
  std::vector<std::string_view> out;
  while (!s.empty()) {
    size_t space = s.find(' ');
    if (space != 0) out.push_back(s.substr(0, space));
    if (space == std::string_view::npos) break;
    s.remove_prefix(space + 1);
  }
  return out;
}

char StressOf(std::string_view phone) {
  return !phone.empty() && std::isdigit(static_cast<unsigned char>(phone.back())) ? phone.back()
                                                                                  : 0;
}

namespace {

std::string_view Base(std::string_view phone) {
  return StressOf(phone) ? phone.substr(0, phone.size() - 1) : phone;
}

// Before R the Dictionary() writes these pairs at random; the first of each pair stands for both.
std::string_view BeforeR(std::string_view vowel) {
  if (vowel == "IH") return "IY";
  if (vowel == "OW") return "AO";
  if (vowel == "UW") return "UH";
  // Most American speakers say marry as merry; the dictionary writes both.
  if (vowel == "AE") return "EH";
  return vowel;
}

bool IsVowelLetter(std::string_view word, size_t i) {
  switch (word[i]) {
    case 'a':
    case 'e':
    case 'i':
    case 'o':
    case 'u':
      return true;
    case 'y':
      return i > 0 && !(i + 1 < word.size() && IsVowelLetter(word, i + 1));
    default:
      return false;
  }
}

bool IsPrefix(std::string_view front) {
  static constexpr std::string_view kPrefixes[] = {
      "un",    "in",    "im",   "il",    "ir",    "dis",   "re",   "non",     "mis",
      "pre",   "co",    "com",  "con",   "de",    "en",    "em",   "ex",      "mal",
      "fore",  "under", "over", "out",   "up",    "down",  "back", "after",   "self",
      "north", "south", "sub",  "anti",  "inter", "super", "semi", "bi",      "tri",
      "multi", "post",  "mid",  "trans", "hyper", "geo",   "meta", "counter", "arch"};
  return std::find(std::begin(kPrefixes), std::end(kPrefixes), front) != std::end(kPrefixes);
}

// The consonant clusters that can begin an English syllable, besides single consonants.
constexpr std::string_view kOnsetClusters[] = {
    "P R", "P L",  "B R",   "B L",   "T R",   "D R",   "K R",   "K L",   "G R",   "G L",   "F R",
    "F L", "TH R", "SH R",  "P Y",   "B Y",   "K Y",   "G Y",   "F Y",   "V Y",   "M Y",   "HH Y",
    "T W", "D W",  "K W",   "G W",   "TH W",  "S W",   "S P",   "S T",   "S K",   "S M",   "S N",
    "S L", "S F",  "S P R", "S P L", "S T R", "S K R", "S K W", "S K Y", "S P Y", "S K L",
};

bool CanBeginSyllable(const std::vector<std::string_view>& consonants, size_t from) {
  size_t n = consonants.size() - from;
  if (n == 1) return consonants[from] != "NG";
  std::string cluster;
  for (size_t i = from; i < consonants.size(); ++i) {
    if (!cluster.empty()) cluster += ' ';
    cluster += consonants[i];
  }
  return std::find(std::begin(kOnsetClusters), std::end(kOnsetClusters), cluster) !=
         std::end(kOnsetClusters);
}

}  // namespace

std::optional<Rhyme> RhymeOf(std::string_view phones, Speech speech) {
  std::vector<std::string_view> ph = SplitPhones(phones);
  size_t stressed = ph.size();
  int before = 0, after = 0, vowels = 0;
  for (size_t i = 0; i < ph.size(); ++i) {
    char s = StressOf(ph[i]);
    if (!s) continue;
    if (s == '1') {
      stressed = i;
      before = vowels;
    }
    ++vowels;
  }
  if (stressed == ph.size()) return std::nullopt;
  after = vowels - before - 1;
  if (after > 2) return std::nullopt;

  // The stressed syllable's onset: of the consonants since the vowel before, the most that can
  // begin a syllable (ex.cep.tion and re.cep.tion both begin it with S).
  size_t clusterStart = stressed;
  while (clusterStart > 0 && !StressOf(ph[clusterStart - 1])) --clusterStart;
  std::vector<std::string_view> cluster(ph.begin() + static_cast<std::ptrdiff_t>(clusterStart),
                                        ph.begin() + static_cast<std::ptrdiff_t>(stressed));
  size_t from = 0;
  if (clusterStart > 0)
    while (from < cluster.size() && !CanBeginSyllable(cluster, from)) ++from;
  std::string onset;
  for (size_t i = from; i < cluster.size(); ++i) {
    if (!onset.empty()) onset += ' ';
    onset += cluster[i];
  }

  std::string part;
  for (size_t i = stressed; i < ph.size(); ++i) {
    std::string_view p = Base(ph[i]);
    if (i == stressed && i + 1 < ph.size() && ph[i + 1] == "R" && speech == Speech::American)
      p = BeforeR(p);
    // In an unstressed tail the two weak vowels are heard alike (savage, ravage), and so is
    // the dictionary's IY inside a word (beautiful, dutiful), though not at its end (happy).
    bool inside = i + 2 < ph.size() && !StressOf(ph[i + 1]);
    if (i > stressed && (p == "IH" || (p == "IY" && inside))) p = "AH";
    if (!part.empty()) part += ' ';
    part += p;
  }
  return Rhyme{part, static_cast<Type>(after + 1), before, vowels, onset};
}

bool NeedsSpelling(std::string_view part, Speech speech) {
  return speech == Speech::American && part.substr(0, part.find(' ')) == "AA";
}

std::string_view VowelCode(std::string_view part, bool familySpellsO, Speech speech) {
  if (speech == Speech::British) return BritishVowelCode(part);
  std::vector<std::string_view> ph = SplitPhones(part);
  if (ph.empty()) throw std::invalid_argument("empty rhyme part");
  bool r = ph.size() > 1 && ph[1] == "R";
  static const std::map<std::string_view, std::string_view> codes = {
      {"EY", "A"}, {"AE", "At"}, {"IY", "E"},  {"IH", "It"}, {"EH", "Eh"},
      {"AY", "I"}, {"OW", "O"},  {"UH", "Oo"}, {"AW", "Ow"}, {"OY", "Oy"},
      {"UW", "U"}, {"AH", "Up"}, {"ER", "Ur"},
  };
  if (ph[0] == "AA") return familySpellsO ? "Ob" : "Ah";
  if (ph[0] == "AO") return r ? "O" : "Ob";
  auto it = codes.find(ph[0]);
  if (it == codes.end()) throw std::invalid_argument("no vowel sound for " + std::string(part));
  return it->second;
}

bool SpellsWithO(std::string_view word, int syllablesBefore, int syllables) {
  // Vowel letters in a row are one syllable, except a hiatus while the word has syllables to
  // spare for it.
  int groups = 0;
  for (size_t i = 0; i < word.size(); ++i)
    if (IsVowelLetter(word, i) && (i == 0 || !IsVowelLetter(word, i - 1))) ++groups;
  int spare = syllables - groups;
  int group = -1;
  bool inGroup = false;
  for (size_t i = 0; i < word.size(); ++i) {
    bool v = IsVowelLetter(word, i);
    bool hiatus =
        v && inGroup && spare > 0 && word[i] == 'o' && (word[i - 1] == 'i' || word[i - 1] == 'e');
    if (hiatus) --spare;
    if (v && (!inGroup || hiatus)) ++group;
    inGroup = v;
    if (v && group == syllablesBefore && word[i] == 'o') return true;
    if (group > syllablesBefore) return false;
  }
  // Fewer vowel letters than syllables before it: the stressed vowel is not found.
  return group < syllablesBefore && word.find('o') != std::string_view::npos;
}

std::string LooseKey(std::string_view part) {
  std::vector<std::string_view> ph = SplitPhones(part);
  std::string key;
  for (size_t i = 0; i < ph.size(); ++i) {
    std::string_view p = ph[i];
    bool vowel = p.size() == 2 && std::string_view("AEIOU").find(p[0]) != std::string_view::npos;
    if (i == 0) {
      // The caught/cot distinction away from R is one a poet does not hear.
      if (p == "AO" && !(ph.size() > 1 && ph[1] == "R")) p = "AA";
      if (p == "AE" && ph.size() > 1 && ph[1] == "R") p = "EH";
    } else if (p == "R" && ph[i - 1] == "ER") {
      continue;
    } else if (vowel && p != "ER") {
      p = "@";
    }
    if (!key.empty()) key += ' ';
    key += p;
  }
  return key;
}

bool TrulyRhyme(std::string_view a, std::string_view onsetA, std::string_view b,
                std::string_view onsetB) {
  if (onsetA == onsetB) return false;
  if (a.size() > b.size()) std::swap(a, b), std::swap(onsetA, onsetB);
  if (!b.ends_with(a)) return true;
  if (onsetA.empty()) {
    // Only a prefix makes a longer form of a word that starts with its vowel (able, unable);
    // soften is no form of often.
    return !IsPrefix(b.substr(0, b.size() - a.size()));
  }
  bool sameEnd = onsetB.ends_with(onsetA) && (onsetB.size() == onsetA.size() ||
                                              onsetB[onsetB.size() - onsetA.size() - 1] == ' ');
  return !sameEnd;
}

bool HasTrueRhyme(const std::vector<std::pair<std::string, std::string>>& members) {
  // A member that is another one with a prefix counts as that one (uninterested, interested).
  std::set<std::string_view> words;
  for (const auto& m : members) words.insert(m.first);
  auto root = [&](std::string_view w) {
    for (bool shorter = true; shorter;) {
      shorter = false;
      for (size_t i = 2; i + 2 <= w.size() && !shorter; ++i)
        if (IsPrefix(w.substr(0, i)) && words.count(w.substr(i))) w = w.substr(i), shorter = true;
    }
    return w;
  };
  std::vector<std::string_view> roots;
  for (const auto& m : members) roots.push_back(root(m.first));
  for (size_t i = 0; i < members.size(); ++i)
    for (size_t j = i + 1; j < members.size(); ++j)
      if (roots[i] != roots[j] &&
          TrulyRhyme(members[i].first, members[i].second, members[j].first, members[j].second))
        return true;
  return false;
}

std::string_view TypeName(Type type) {
  switch (type) {
    case Type::Single:
      return "Single";
    case Type::Double:
      return "Double";
    case Type::Triple:
      return "Triple";
  }
  throw std::invalid_argument("rhyme type");
}

std::string PageName(std::string_view code, Type type) {
  return std::string(code) + "." + std::to_string(static_cast<int>(type));
}

}  // namespace RhymeLists
