#include "British.h"

#include <algorithm>
#include <stdexcept>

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

}  // namespace

std::string FromRp(std::string_view mnemonics) {
  std::vector<std::string_view> ts = Tokens(mnemonics);
  PhonesWriter out;
  for (size_t i = 0; i < ts.size(); ++i) {
    std::string_view t = ts[i];
    while (!t.empty() && (t.front() == '\'' || t.front() == ',')) {
      out.stress = t.front() == '\'' ? '1' : '2';
      t.remove_prefix(1);
    }
    if (t.empty() || t == ";") continue;  // a mark that parts two vowels
    if (t == "i@" || t == "i@3") {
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
                           const std::map<std::string, std::string>& corrections) {
  BritishWords out;
  std::vector<std::string> disputed;
  std::map<std::string, std::string> british;
  for (const auto& [word, prons] : dictionary) {
    if (auto c = corrections.find(word); c != corrections.end()) {
      ++out.corrected;
      out.phones[word] = c->second;
      continue;
    }
    auto s = said.find(word);
    std::string phones = s == said.end() ? std::string() : FromRp(s->second);
    // A word that the dictionary never stresses is a weak form (the); the voice stresses it
    // only because it is said alone.
    bool stressed = std::any_of(prons.begin(), prons.end(),
                                [](const std::string& p) { return !After(p, "1").empty(); });
    if (After(phones, "1").empty() || !stressed) {
      ++out.unstressed;
    } else if (StressAgrees(phones, prons)) {
      ++out.agreed;
      out.phones[word] = phones;
    } else {
      disputed.push_back(word);
      british[word] = phones;
    }
  }
  std::set<std::string> own = disputed.empty() ? std::set<std::string>() : listed(disputed);
  for (const std::string& w : disputed) {
    if (own.count(w)) {
      ++out.listed;
      out.phones[w] = british[w];
    } else {
      ++out.leftOut;
      out.leftOutWords.push_back(w);
    }
  }
  return out;
}

Lexicon BritishLexicon(const Lexicon& american, const std::vector<Entry>& dictionary,
                       const std::map<std::string, std::string>& corrections,
                       BritishWords* settled) {
  std::map<std::string, std::vector<std::string>> stresses = american.phones;
  for (const Entry& e : dictionary)
    if (auto w = stresses.find(e.word);
        w != stresses.end() &&
        std::find(w->second.begin(), w->second.end(), e.phones) == w->second.end())
      w->second.push_back(e.phones);
  std::vector<std::string> words;
  for (const auto& entry : american.phones) words.push_back(entry.first);
  std::vector<std::string> lines = SpeakAll(words, kBritishVoice);
  std::map<std::string, std::string> said;
  for (size_t i = 0; i < words.size(); ++i) said[words[i]] = lines[i];
  BritishWords heard = SettleBritish(
      stresses, said,
      [](const std::vector<std::string>& ws) { return ListedWords(ws, kBritishVoice); },
      corrections);
  Lexicon british;
  british.spelling = american.spelling;
  british.noHead = american.noHead;
  for (const auto& [word, phones] : heard.phones) {
    british.count[word] = american.count.at(word);
    british.phones[word] = {phones};
  }
  if (settled) *settled = std::move(heard);
  return british;
}

}  // namespace RhymeLists
