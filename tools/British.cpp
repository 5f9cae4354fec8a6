// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

#include "British.h"

#include <algorithm>
#include <stdexcept>

#include "BritishBath.h"
#include "BritishSpelling.h"
#include "BritishVowels.h"
#include "EspeakRun.h"
#include "Rules.h"

namespace RhymeLists {
namespace {

// The mnemonics the voice uses for English, each with what the voice says for it: it says the
// vowel of cure as that of law (U@), and the vowel of bath long (aa).
constexpr Sound kSounds[] = {
    {"i:", "IY*"},   {"i", "IY*"},       {"I", "IH*"},       {"I2", "IH*"},      {"I#", "IH*"},
    {"E", "EH*"},    {"e", "EH*"},       {"a", "AE*"},       {"aa", "AA*"},      {"A:", "AA*"},
    {"A@", "AA*"},   {"A~", "AA*"},      {"0", "OH*"},       {"O~", "OH*"},      {"O:", "AO*"},
    {"O@", "AO*"},   {"o@", "AO*"},      {"O", "AO*"},       {"U@", "AO*"},      {"U", "UH*"},
    {"u:", "UW*"},   {"u", "UW*"},       {"V", "AH*"},       {"3:", "ER*"},      {"3", "AH*"},
    {"@", "AH*"},    {"a#", "AH*"},      {"@2", "AH*"},      {"@5", "AH*"},      {"@-", "AH*"},
    {"eI", "EY*"},   {"aI", "AY*"},      {"OI", "OY*"},      {"oU", "OW*"},      {"aU", "AW*"},
    {"e@", "EA*"},   {"aI@", "AY* AH0"}, {"aI3", "AY* AH0"}, {"aU@", "AW* AH0"}, {"@L", "AH* L"},
    {"n-", "AH* N"}, {"m-", "AH* M"},    {"l-", "AH* L"},    {"p", "P"},         {"b", "B"},
    {"t", "T"},      {"d", "D"},         {"k", "K"},         {"g", "G"},         {"f", "F"},
    {"v", "V"},      {"T", "TH"},        {"D", "DH"},        {"s", "S"},         {"z", "Z"},
    {"S", "SH"},     {"Z", "ZH"},        {"h", "HH"},        {"m", "M"},         {"n", "N"},
    {"N", "NG"},     {"l", "L"},         {"l#", "L"},        {"r", "R"},         {"r-", "R"},
    {"w", "W"},      {"j", "Y"},         {"tS", "CH"},       {"dZ", "JH"},       {"x", "K"},
    {"?", "T"},      {"t#", "T"},        {"d#", "D"},
};

const Sound& SoundOf(std::string_view m, std::string_view all) {
  for (const Sound& s : kSounds)
    if (s.mnemonic == m) return s;
  throw std::runtime_error("espeak-ng: no sound known for '" + std::string(m) + "' in " +
                           std::string(all));
}

std::vector<std::string_view> Tokens(std::string_view s) {
  std::vector<std::string_view> out;
  size_t at = 0;
  while (at <= s.size()) {
    size_t end = s.find_first_of("_ ", at);
    if (end == std::string_view::npos) end = s.size();
    if (end > at) out.push_back(s.substr(at, end - at));
    at = end + 1;
  }
  return out;
}

struct Range {
  int lo = 0, hi = 0;
  size_t at = 0;  // the vowel's place among the phones
};

// Syllables after each vowel whose stress is one of `marks`: a vowel straight after another, and
// a weak vowel before an l or r and a vowel (finally, whistling, opera), count as none or one.
std::vector<Range> After(std::string_view phones, std::string_view marks) {
  std::vector<std::string_view> ph = SplitPhones(phones);
  std::vector<Range> out;
  for (size_t i = 0; i < ph.size(); ++i) {
    char s = StressOf(ph[i]);
    if (!s || marks.find(s) == std::string_view::npos) continue;
    Range r;
    r.at = i;
    bool afterVowel = true;
    for (size_t j = i + 1; j < ph.size(); ++j) {
      bool v = StressOf(ph[j]) != 0;
      bool syllabicL = ph[j] == "AH0" && j + 2 < ph.size() &&
                       (ph[j + 1] == "L" || ph[j + 1] == "R") && StressOf(ph[j + 2]) != 0;
      if (v) {
        ++r.hi;
        if (!afterVowel && !syllabicL) ++r.lo;
      }
      afterVowel = v;
    }
    out.push_back(r);
  }
  return out;
}

void AddPhone(std::string& phones, std::string_view p) {
  if (!phones.empty()) phones += ' ';
  phones += p;
}

bool EndsWithAny(std::string_view word, std::initializer_list<std::string_view> ends) {
  return std::any_of(ends.begin(), ends.end(),
                     [&](std::string_view e) { return word.ends_with(e); });
}

// French -eur is the vowel of fur (entrepreneur, saboteur) where the voice has that of cure,
// with no y-sound ahead of it.
std::string FrenchEur(std::string_view word, std::string_view mnemonics) {
  std::string m(mnemonics);
  size_t at = m.rfind("U@");
  if (!EndsWithAny(word, {"eur", "eurs"}) || at == std::string::npos) return m;
  m.replace(at, 2, "3:");
  size_t mark = at;
  while (mark > 0 && (m[mark - 1] == '\'' || m[mark - 1] == ',')) --mark;
  if (mark >= 2 && m.compare(mark - 2, 2, "j_") == 0) m.erase(mark - 2, 2);
  return m;
}

// The stress digits of `phones`, with the main stress moved to the last vowel.
std::string StressLast(std::string_view phones) {
  std::vector<std::string_view> ph = SplitPhones(phones);
  size_t last = ph.size();
  for (size_t i = 0; i < ph.size(); ++i)
    if (StressOf(ph[i])) last = i;
  std::string out;
  for (size_t i = 0; i < ph.size(); ++i) {
    std::string p(ph[i]);
    if (i == last)
      p.back() = '1';
    else if (StressOf(p) == '1')
      p.back() = '2';
    AddPhone(out, p);
  }
  return out;
}

char LastStress(std::string_view phones) {
  char last = 0;
  for (std::string_view p : SplitPhones(phones))
    if (char s = StressOf(p)) last = s;
  return last;
}

// The vowel of a last syllable spelt -y, -ie or -ey, before an -s or not, as happy's: the voice
// makes some of them the weak vowel of -is (movies, bellies).
std::string KeepHappy(std::string_view word, std::string_view phones) {
  if (!EndsWithAny(word, {"y", "ie", "ies", "ys", "eys"})) return std::string(phones);
  std::vector<std::string_view> ph = SplitPhones(phones);
  size_t end = ph.size();
  if (end > 0 && ph.back() == "Z" && word.ends_with('s')) --end;
  if (end == 0 || (ph[end - 1] != "IH0" && ph[end - 1] != "IH2")) return std::string(phones);
  std::string out;
  for (size_t i = 0; i < ph.size(); ++i) AddPhone(out, i + 1 == end ? "IY0" : ph[i]);
  return out;
}

// Whether `word` is `stem` with an -s or -ness, or a compound of it and a word, each of three
// letters or more (ones, oneness, oneself, anyone); `atFront` tells which end holds the stem.
bool HoldsWhole(std::string_view word, std::string_view stem, const std::set<std::string>& wordList,
                bool atFront) {
  if (atFront ? !word.starts_with(stem) : !word.ends_with(stem)) return false;
  std::string rest(atFront ? word.substr(stem.size()) : word.substr(0, word.size() - stem.size()));
  // Two letters make too many words by chance (ti-red, mi-grant).
  return (atFront && (rest == "s" || rest == "ness")) ||
         (stem.size() >= 3 && rest.size() >= 3 && wordList.count(rest));
}

// `stem` of the voice's `said` pronunciation made `right`, in a word that holds the voice's
// reading of the stem whole at its start or end; empty else.
std::string CarryCorrection(std::string_view word, std::string_view phones, std::string_view stem,
                            std::string_view said, std::string_view right,
                            const std::set<std::string>& wordList) {
  std::vector<std::string_view> w = SplitPhones(phones), s = SplitPhones(said),
                                r = SplitPhones(right);
  if (word == stem || s.size() != r.size() || s.empty() || w.size() <= s.size()) return {};
  auto base = [](std::string_view p) { return StressOf(p) ? p.substr(0, p.size() - 1) : p; };
  for (size_t from : {size_t{0}, w.size() - s.size()}) {
    if (!HoldsWhole(word, stem, wordList, from == 0)) continue;
    bool whole = true;
    for (size_t i = 0; i < s.size() && whole; ++i) whole = base(w[from + i]) == base(s[i]);
    if (!whole) continue;
    // Where the word's main stress falls in the stem, the stem's stress is the correction's
    // (dioceses); elsewhere the word keeps its own (oneself).
    bool stemStressed = false;
    for (size_t i = from; i < from + s.size(); ++i)
      stemStressed = stemStressed || StressOf(w[i]) == '1';
    std::string out;
    for (size_t i = 0; i < w.size(); ++i) {
      std::string p(w[i]);
      bool inStem = i >= from && i < from + s.size();
      if (inStem && (stemStressed || !StressOf(w[i]) || !StressOf(r[i - from])))
        p = std::string(r[i - from]);
      else if (inStem)
        p = std::string(base(r[i - from])) + w[i].back();
      AddPhone(out, p);
    }
    return out;
  }
  return {};
}

std::string_view BaseOf(std::string_view p) { return StressOf(p) ? p.substr(0, p.size() - 1) : p; }

struct VowelCheck {
  std::string fixed;  // `british` with the dictionary's vowel; empty when they agree
  std::string_view said, dictionary;
  bool first = false;  // the main stress on the first vowel
};

// The main stressed vowel of `british` against the RP vowels that the dictionary's stressed
// vowels at that place can be. Only a main stress of the dictionary's there can show it wrong:
// where the dictionary has but a secondary one, the stress is the voice's, and so is the vowel.
VowelCheck CheckVowel(std::string_view word, const std::string& british,
                      const std::vector<std::string>& dictionary) {
  VowelCheck out;
  std::vector<Range> mine = After(british, "1");
  if (mine.empty()) return out;
  Range m = mine.back();
  std::vector<std::string_view> b = SplitPhones(british);
  out.said = BaseOf(b[m.at]);
  std::string_view fix;
  for (const std::string& d : dictionary) {
    std::vector<std::string_view> ph = SplitPhones(d);
    for (Range r : After(d, "12")) {
      if (!(m.lo <= r.hi && r.lo <= m.hi)) continue;
      std::string_view v = BaseOf(ph[r.at]);
      bool r1 = r.at + 1 < ph.size() && ph[r.at + 1] == "R";
      size_t next = r.at + (r1 ? 2 : 1);
      bool vowelAfter = next < ph.size() && StressOf(ph[next]);
      BeforeR where = v == "ER" ? (vowelAfter ? BeforeR::Vowel : BeforeR::No)
                      : r1      ? (vowelAfter ? BeforeR::Vowel : BeforeR::Final)
                                : BeforeR::No;
      std::string_view rp = RpVowels(v, where);
      for (std::string_view c : SplitPhones(rp))
        if (c == out.said) return VowelCheck{};
      if (fix.empty() && !rp.empty() && StressOf(ph[r.at]) == '1') fix = rp, out.dictionary = v;
    }
  }
  if (fix.empty()) return VowelCheck{};
  std::vector<std::string_view> choices = SplitPhones(fix);
  std::string_view vowel = choices.front();
  int before = 0, all = 0;
  for (size_t i = 0; i < b.size(); ++i)
    if (StressOf(b[i])) {
      if (i < m.at) ++before;
      ++all;
    }
  out.first = before == 0;
  // Whether father's vowel or lot's: lot's is spelt with an o.
  if (choices.size() > 1 && choices[1] == "OH" && SpellsWithO(word, before, all)) vowel = "OH";
  for (size_t i = 0; i < b.size(); ++i)
    AddPhone(out.fixed, i == m.at ? std::string(vowel) + "1" : std::string(b[i]));
  return out;
}

}  // namespace

std::string BritishPhones(std::string_view word, std::string_view mnemonics,
                          std::string_view american, const BritishSources& sources) {
  bool prefixOnly = true;
  LongA longA = HasLongA(word, sources.bath, sources.wordList, &prefixOnly)
                    ? (prefixOnly ? LongA::Bath : LongA::AsSaid)
                    : LongA::Trap;
  std::string phones = KeepHappy(word, FromRp(FrenchEur(word, mnemonics), longA));
  // Final stress as in escapee, trainee and fifteen, where the voice stresses the front.
  if (EndsWithAny(word, {"ee", "ees", "teen", "teens"}) && LastStress(american) == '1' &&
      LastStress(phones) != '1')
    phones = StressLast(phones);
  return phones;
}

std::string FromRp(std::string_view mnemonics, LongA longA) {
  std::vector<std::string_view> ts = Tokens(mnemonics);
  PhonesWriter out;
  for (size_t i = 0; i < ts.size(); ++i) {
    std::string_view t = ts[i];
    while (!t.empty() && (t.front() == '\'' || t.front() == ',')) {
      out.stress = t.front() == '\'' ? '1' : '2';
      t.remove_prefix(1);
    }
    if (t.empty() || t == ";") continue;  // a mark that parts two vowels
    if (t == "aa" || (t == "a" && out.stress == '1' && longA == LongA::Bath)) {
      out.Add(longA == LongA::Trap ? "AE*" : "AA*");
    } else if (t == "i@" || t == "i@3") {
      // Stressed, the vowel of near; unstressed, two syllables (obvious, area).
      out.Add(out.stress == '0' ? "IY* AH0" : "IA*");
    } else {
      out.Add(SoundOf(t, mnemonics).phones);
    }
  }
  return out.Done();
}

bool StressAgrees(std::string_view british, const std::vector<std::string>& dictionary) {
  std::vector<Range> mine = After(british, "1");
  if (mine.empty()) return false;
  Range m = mine.back();
  for (const std::string& d : dictionary)
    for (Range r : After(d, "12"))
      if (m.lo <= r.hi && r.lo <= m.hi) return true;
  return false;
}

std::string_view BritishVowelCode(std::string_view part) {
  std::string_view v = part.substr(0, part.find(' '));
  static constexpr std::pair<std::string_view, std::string_view> kCodes[] = {
      {"EY", "A"},  {"AA", "Ah"}, {"AE", "At"}, {"IY", "E"},  {"IA", "E"},
      {"EH", "Eh"}, {"EA", "Eh"}, {"AY", "I"},  {"IH", "It"}, {"OW", "O"},
      {"OH", "Ob"}, {"AO", "Ob"}, {"UH", "Oo"}, {"UA", "Oo"}, {"AW", "Ow"},
      {"OY", "Oy"}, {"UW", "U"},  {"AH", "Up"}, {"ER", "Ur"},
  };
  for (const auto& [phone, code] : kCodes)
    if (phone == v) return code;
  throw std::invalid_argument("no vowel sound for " + std::string(part));
}

BritishWords SettleBritish(const std::map<std::string, std::vector<std::string>>& dictionary,
                           const std::map<std::string, std::string>& said, const ListedIn& listed,
                           const BritishSources& sources) {
  BritishWords out;
  std::vector<std::string> disputed;
  std::map<std::string, std::string> british;
  std::vector<std::string> doubtfulVowels;
  auto saidFor = [&](const std::string& w) {
    auto s = said.find(w);
    return s == said.end() ? std::string() : s->second;
  };
  // Each corrected word with the voice's reading of it, read once: every word is tried on each.
  struct Stem {
    std::string_view word, right;
    std::string said;
  };
  std::vector<Stem> stems;
  for (const auto& [stem, right] : sources.corrections)
    if (right != "-") stems.push_back({stem, right, FromRp(saidFor(stem))});
  for (const auto& [word, prons] : dictionary) {
    std::string phones = BritishPhones(word, saidFor(word), prons.front(), sources);
    std::string carried;
    if (!sources.corrections.count(word))
      for (const Stem& stem : stems) {
        carried = CarryCorrection(word, phones, stem.word, stem.said, stem.right, sources.wordList);
        if (!carried.empty()) break;
      }
    if (auto c = sources.corrections.find(word);
        c != sources.corrections.end() || !carried.empty()) {
      ++out.corrected;
      if (c == sources.corrections.end())
        out.phones[word] = carried, out.carried.push_back(word);
      else if (c->second != "-")
        out.phones[word] = c->second;
      continue;
    }
    // A word that the dictionary never stresses is a weak form (the); the voice stresses it
    // only because it is said alone.
    bool stressed = std::any_of(prons.begin(), prons.end(),
                                [](const std::string& p) { return !After(p, "1").empty(); });
    if (After(phones, "1").empty() || !stressed) {
      ++out.unstressed;
    } else {
      bool agrees = StressAgrees(phones, prons);
      VowelCheck check = CheckVowel(word, phones, prons);
      // The voice reads a stressed e- as in exit with the vowel of it (export, empire).
      if (check.said == "IH" && check.dictionary == "EH" && check.first && word[0] == 'e')
        phones = check.fixed;
      else if (!check.fixed.empty() && !sources.asSaid.count(word))
        doubtfulVowels.push_back(word);
      if (agrees) {
        ++out.agreed;
        out.phones[word] = phones;
      } else {
        disputed.push_back(word);
        british[word] = phones;
      }
    }
  }
  std::set<std::string> own = disputed.empty() ? std::set<std::string>() : listed(disputed);
  for (const std::string& w : disputed) {
    if (own.count(w) || sources.asSaid.count(w)) {
      ++out.listed;
      out.phones[w] = british[w];
    } else {
      ++out.leftOut;
      out.leftOutWords.push_back(w);
    }
  }
  for (const std::string& w : doubtfulVowels)
    if (out.phones.count(w)) out.vowelDisputed.push_back(w);
  return out;
}

Lexicon BritishLexicon(const Lexicon& american, const std::vector<Entry>& dictionary,
                       const BritishSources& sources, BritishWords* settled) {
  std::vector<std::string> americanWords;
  for (const auto& entry : american.phones) americanWords.push_back(entry.first);
  std::map<std::string, std::string> spelt =
      BritishSpellings(americanWords, sources.spellings, sources.wordList, sources.irregular);
  // Each British spelling with the pronunciations and count of the words spelt so; a word both
  // lists hold keeps its own pronunciations ahead of those of the words respelt as it.
  std::map<std::string, std::vector<std::string>> stresses;
  std::map<std::string, long long> count;
  size_t respelt = 0;
  for (bool own : {true, false})
    for (const auto& [word, phones] : american.phones) {
      auto s = spelt.find(word);
      if (s == spelt.end() || (s->second == word) != own) continue;
      if (!own) ++respelt;
      std::vector<std::string>& mine = stresses[s->second];
      for (const std::string& p : phones)
        if (std::find(mine.begin(), mine.end(), p) == mine.end()) mine.push_back(p);
      count[s->second] += american.count.at(word);
    }
  for (const Entry& e : dictionary) {
    auto s = spelt.find(e.word);
    std::string w = s == spelt.end() ? e.word : s->second;
    if (auto p = stresses.find(w);
        p != stresses.end() &&
        std::find(p->second.begin(), p->second.end(), e.phones) == p->second.end())
      p->second.push_back(e.phones);
  }
  std::vector<std::string> words;
  for (const auto& entry : stresses) words.push_back(entry.first);
  std::vector<std::string> lines = SpeakAll(words, kBritishVoice);
  std::map<std::string, std::string> said;
  for (size_t i = 0; i < words.size(); ++i) said[words[i]] = lines[i];
  for (const auto& [word, right] : sources.corrections)
    if (right != "-" && !said.count(word)) said[word] = SpeakAll({word}, kBritishVoice).front();
  BritishWords heard = SettleBritish(
      stresses, said,
      [](const std::vector<std::string>& ws) { return ListedWords(ws, kBritishVoice); }, sources);
  heard.respelt = respelt;
  heard.unspelt = americanWords.size() - spelt.size();
  Lexicon british;
  british.spelling = american.spelling;
  british.noHead = american.noHead;
  for (const auto& [word, phones] : heard.phones) {
    british.count[word] = count.at(word);
    british.phones[word] = {phones};
  }
  if (settled) *settled = std::move(heard);
  return british;
}

}  // namespace RhymeLists
