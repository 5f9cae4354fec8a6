// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

#include "Words.h"

#include <algorithm>
#include <cctype>

#include "Agreement.h"
#include "Inflections.h"
#include "Rules.h"

namespace RhymeLists {
namespace {

// Lower-case letters only. Single letters and words without a vowel letter are letter
// names or abbreviations that the dictionary spells out (s, mph, lbs).
bool IsPlain(std::string_view w) {
  return w.size() > 1 &&
         std::all_of(w.begin(), w.end(), [](char c) { return c >= 'a' && c <= 'z'; }) &&
         w.find_first_of("aeiouy") != std::string_view::npos;
}

// The frequency list splits "you're" and "we'll" at the apostrophe and counts the tails as
// words; its "re" is that tail far more than the word.
bool IsContractionTail(std::string_view w) { return w == "re" || w == "ve" || w == "ll"; }

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string Join(const std::vector<std::string>& ph) {
  std::string s;
  for (const std::string& p : ph) s += (s.empty() ? "" : " ") + p;
  return s;
}

// The stress digits of a pronunciation's vowels, in order.
std::string Stresses(std::string_view phones) {
  std::string s;
  for (std::string_view p : SplitPhones(phones))
    if (char stress = StressOf(p)) s += stress;
  return s;
}

// A reading that spells the word out letter by letter, every syllable stressed (ems as
// "E-M-S", rte as "R-T-E", baa as "B-A-A"): an initialism, not the word.
bool SpellsLetters(std::string_view word, std::string_view phones) {
  std::string s = Stresses(phones);
  size_t letters = word.size() - (word.ends_with('s') ? 1 : 0);
  return s.size() >= 2 && s.find('0') == std::string::npos && s.size() >= letters;
}

// The stems an inflected word may come from (shitting: shit; whoring: whore; pissed: piss).
std::vector<std::string> Stems(std::string_view w) {
  std::vector<std::string> out{std::string(w)};
  for (std::string_view suffix : {"s", "es", "ed", "d", "ing", "y", "ier", "iest", "ies"}) {
    if (w.size() <= suffix.size() + 1 || !w.ends_with(suffix)) continue;
    std::string stem(w.substr(0, w.size() - suffix.size()));
    out.push_back(stem);
    out.push_back(stem + "e");
    if (stem.size() > 2 && stem.back() == stem[stem.size() - 2])
      out.push_back(stem.substr(0, stem.size() - 1));
  }
  return out;
}

// Words of verse the lists write with a capital: the pronoun, the months and the days.
constexpr std::string_view kCapitalised[] = {
    "I",       "January",   "February",  "March",   "April",    "May",      "June",
    "July",    "August",    "September", "October", "November", "December", "Monday",
    "Tuesday", "Wednesday", "Thursday",  "Friday",  "Saturday", "Sunday",
};

std::string Capitalised(std::string_view w) {
  std::string out(w);
  if (!out.empty()) out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
  return out;
}

// Adverbs that, leading a compound, leave its stress on the word after them (nevermore,
// hereafter, whatsoever).
constexpr std::string_view kUnstressedLeads[] = {
    "ever", "never", "forever", "further", "any", "here", "there", "where", "what", "when", "how",
};

bool EndsWithWord(std::string_view word, const std::set<std::string>& wordList) {
  return std::any_of(std::begin(kUnstressedLeads), std::end(kUnstressedLeads),
                     [&](std::string_view lead) {
                       return word.size() > lead.size() + 2 && word.starts_with(lead) &&
                              wordList.count(std::string(word.substr(lead.size())));
                     });
}

}  // namespace

bool IsName(std::string_view word, const std::map<std::string, long long>& frequency,
            const std::set<std::string>& wordList) {
  std::string w(word), cap = Capitalised(word);
  if (frequency.count(w) || !frequency.count(cap) || !wordList.count(cap)) return false;
  std::vector<std::string> plurals{w + "s", w + "es"};
  if (w.ends_with('y')) plurals.push_back(w.substr(0, w.size() - 1) + "ies");
  return std::none_of(plurals.begin(), plurals.end(),
                      [&](const std::string& p) { return frequency.count(p) > 0; });
}

bool IsBlocked(std::string_view word, const std::set<std::string>& blocked,
               const std::set<std::string>& wordList) {
  if (blocked.count("!" + std::string(word))) return false;
  // Most words hold no blocked word at all, not even with its last letter changed.
  if (std::none_of(blocked.begin(), blocked.end(), [&](const std::string& b) {
        return word.find(std::string_view(b).substr(0, b.size() - 1)) != std::string_view::npos;
      }))
    return false;
  if (blocked.count(std::string(word))) return true;
  std::vector<std::string> candidates = Stems(word);
  // An inflection belongs to the longest word it can come from: spicier to spice, not spic;
  // pissing to piss, not pis; squawking to squawk, whatever squaw and king make.
  const std::string* from = nullptr;
  for (auto s = candidates.begin() + 1; s != candidates.end(); ++s)
    if ((blocked.count(*s) || wordList.count(*s)) && (!from || s->size() > from->size()))
      from = &*s;
  if (from) return blocked.count(*from) || IsBlocked(*from, blocked, wordList);
  for (const std::string& stem : candidates) {
    // Compounds of the longer words; three letters would catch too many (titmouse, retardant).
    for (size_t i = 1; i < stem.size(); ++i) {
      std::string left = stem.substr(0, i), right = stem.substr(i);
      if (left.size() >= 4 && blocked.count(left) && right.size() >= 4 && wordList.count(right))
        return true;
      if (right.size() >= 4 && blocked.count(right) && left.size() >= 4 && wordList.count(left))
        return true;
    }
  }
  return false;
}

bool IsReducedForm(std::string_view variant, std::string_view first) {
  std::vector<std::string_view> v = SplitPhones(variant), f = SplitPhones(first);
  if (v.size() >= f.size()) return false;
  size_t j = 0;
  for (std::string_view p : f) {
    if (j < v.size() && v[j] == p) {
      ++j;
    } else if (StressOf(p)) {
      return false;
    }
  }
  return j == v.size();
}

std::string FixStress(std::string_view word, std::string_view phones, std::string_view heard,
                      const std::set<std::string>& wordList) {
  std::string mine = Stresses(phones), theirs = Stresses(heard);
  if (mine.size() != theirs.size() || mine.size() < 2) return std::string(phones);
  size_t heardMain = theirs.find('1');
  size_t lastMain = mine.rfind('1');
  if (heardMain == std::string::npos || heardMain == lastMain || mine[heardMain] == '0')
    return std::string(phones);
  bool twoMain = std::count(mine.begin(), mine.end(), '1') > 1;
  // Of the suffixes the dictionary stresses, -ate is the one it gets wrong often (actuate).
  std::vector<std::string_view> ph = SplitPhones(phones);
  size_t end = ph.size();
  while (end > 0 && (ph[end - 1] == "S" || ph[end - 1] == "D" || ph[end - 1] == "Z")) --end;
  bool ate = end >= 2 && ph[end - 1] == "T" && ph[end - 2] == "EY1";
  bool suffixMain = ate && lastMain == mine.size() - 1 && heardMain < lastMain;
  // A compound whose last word American speech stresses (nevermore), which the dictionary
  // gives only a secondary stress.
  bool lastWord = heardMain == mine.size() - 1 && heardMain > lastMain && mine[heardMain] == '2' &&
                  EndsWithWord(word, wordList);
  if (!twoMain && !suffixMain && !lastWord) return std::string(phones);
  if (twoMain) {
    // A compound ending in a word of one syllable keeps its stress there (downtown).
    for (size_t i = 3; i + 2 < word.size(); ++i)
      if (wordList.count(std::string(word.substr(i))) &&
          wordList.count(std::string(word.substr(0, i))) && mine.size() - lastMain == 1)
        return std::string(phones);
  }
  std::vector<std::string> out;
  size_t vowel = 0;
  for (std::string_view p : SplitPhones(phones)) {
    std::string q(p);
    if (StressOf(p)) {
      if (vowel == heardMain)
        q.back() = '1';
      else if (q.back() == '1')
        q.back() = '2';
      ++vowel;
    }
    out.push_back(q);
  }
  return Join(out);
}

std::string SpellingKey(std::string_view word) {
  std::string k(word);
  auto replaceEnd = [&](std::string_view from, std::string_view to) {
    for (std::string_view tail : {"", "s", "d", "ed"}) {
      std::string ending = std::string(from) + std::string(tail);
      if (k.size() >= ending.size() + 2 && k.ends_with(ending)) {
        k = k.substr(0, k.size() - ending.size()) + std::string(to) + std::string(tail);
        return;
      }
    }
  };
  replaceEnd("tre", "ter");
  replaceEnd("bre", "ber");
  replaceEnd("ogue", "og");
  std::string out;
  for (size_t i = 0; i < k.size(); ++i) {
    if (k.compare(i, 3, "our") == 0 && i > 1) {  // colour, not four
      out += "or";
      i += 2;
    } else if (k.compare(i, 2, "ll") == 0 && i > 1) {
      out += 'l';
      ++i;
    } else if ((k.compare(i, 3, "ise") == 0 || k.compare(i, 3, "isa") == 0 ||
                k.compare(i, 3, "isi") == 0) &&
               i > 1) {
      out += "iz";
      ++i;
    } else {
      out += k[i];
    }
  }
  return out;
}

Lexicon ChooseWords(const WordSources& src, const Hearer& hear, const Lister& listedIn) {
  std::map<std::string, long long> frequency;
  for (const auto& [w, n] : src.frequency) frequency[Lower(w)] += n;

  std::map<std::string, std::vector<std::string>> prons;
  std::map<std::string, long long> count;
  std::map<std::string, std::string> spelling;
  std::set<std::string> capitalised;
  for (std::string_view c : kCapitalised)
    if (std::string lower = Lower(c); (!IsPlain(lower) || !src.wordList.count(lower) ||
                                       IsName(lower, src.frequency, src.wordList)) &&
                                      src.wordList.count(std::string(c)))
      capitalised.insert(lower), spelling[lower] = c;
  std::set<std::string> names;
  for (const Entry& e : src.dictionary) {
    bool capital = capitalised.count(e.word) > 0;
    if (!capital && (!IsPlain(e.word) || IsContractionTail(e.word) || !src.wordList.count(e.word)))
      continue;
    auto f = frequency.find(e.word);
    if (f == frequency.end() || IsBlocked(e.word, src.blocked, src.wordList)) continue;
    if (!capital && IsName(e.word, src.frequency, src.wordList) &&
        !src.blocked.count("!" + e.word)) {
      names.insert(e.word);
      continue;
    }
    count[e.word] = f->second;
    std::vector<std::string>& mine = prons[e.word];
    if (auto c = src.corrections.find(e.word); c != src.corrections.end()) {
      if (mine.empty()) mine.push_back(c->second);
    } else if (!SpellsLetters(e.word, e.phones) &&
               std::find(mine.begin(), mine.end(), e.phones) == mine.end()) {
      mine.push_back(e.phones);
    }
  }
  // Words the dictionary only spells out.
  std::erase_if(prons, [&](const auto& entry) {
    if (!entry.second.empty()) return false;
    count.erase(entry.first);
    return true;
  });

  Lexicon lex;
  for (const std::string& n : names) lex.notes.push_back(n + ": a name's homograph, left out");
  // The inflections the dictionary lacks, said as their word with the ending.
  std::set<std::string> inDictionary;
  for (const Entry& e : src.dictionary) inDictionary.insert(e.word);
  std::map<std::string, std::vector<std::string>> inflected;
  // Of two words that make one inflection (bast and baste: basted), the commoner says it.
  std::vector<std::string> bases;
  for (const auto& entry : prons)
    if (!spelling.count(entry.first)) bases.push_back(entry.first);
  std::sort(bases.begin(), bases.end(), [&](const std::string& a, const std::string& b) {
    return count[a] != count[b] ? count[a] > count[b] : a < b;
  });
  for (const std::string& w : bases) {
    for (const Entry& i : Inflections(w, prons.at(w).front())) {
      auto f = frequency.find(i.word);
      if (inDictionary.count(i.word) || !src.wordList.count(i.word) || f == frequency.end() ||
          IsBlocked(i.word, src.blocked, src.wordList) || inflected.count(i.word))
        continue;
      inflected[i.word] = {i.phones};
      count[i.word] = f->second;
      lex.notes.push_back(i.word + ": said as " + w + " with its ending, " + i.phones);
    }
  }
  prons.merge(inflected);
  // One entry for a word spelt two ways, under the spelling heard more.
  std::map<std::pair<std::string, std::string>, std::vector<std::string>> spellings;
  for (const auto& [w, p] : prons) spellings[{SpellingKey(w), p.front()}].push_back(w);
  for (auto& [key, words] : spellings) {
    if (words.size() < 2) continue;
    std::sort(words.begin(), words.end(), [&](const std::string& a, const std::string& b) {
      return count[a] != count[b] ? count[a] > count[b] : a < b;
    });
    for (size_t i = 1; i < words.size(); ++i) {
      lex.notes.push_back(words[i] + ": spelt " + words[0] + " more often");
      count[words[0]] += count[words[i]];
      prons.erase(words[i]);
      count.erase(words[i]);
    }
  }

  // The second source confirms variants and stress, and checks every placing reading.
  std::vector<std::string> all;
  for (const auto& entry : prons) all.push_back(entry.first);
  std::map<std::string, std::string> heard =
      all.empty() ? std::map<std::string, std::string>{} : hear(all);
  std::map<std::string, std::vector<std::string>> placed;

  for (auto& [w, p] : prons) {
    auto h = heard.find(w);
    std::string first = p.front();
    if (h != heard.end() && !h->second.empty() && !src.corrections.count(w)) {
      first = FixStress(w, first, h->second, src.wordList);
      if (first != p.front()) lex.notes.push_back(w + ": stressed as " + first);
    }
    std::vector<std::string> kept{first};
    std::set<std::string> parts;
    if (auto r = RhymeOf(first)) parts.insert(r->part);
    std::optional<Rhyme> theirs = h == heard.end() ? std::nullopt : RhymeOf(h->second);
    for (size_t i = 1; i < p.size(); ++i) {
      auto r = RhymeOf(p[i]);
      if (!r || parts.count(r->part)) continue;
      std::string why;
      if (IsReducedForm(p[i], p.front()))
        why = "a reduced form";
      else if (!theirs || LooseKey(theirs->part) != LooseKey(r->part))
        why = "not confirmed";
      if (!why.empty()) {
        lex.notes.push_back(w + ": " + p[i] + " set aside, " + why);
        continue;
      }
      parts.insert(r->part);
      kept.push_back(p[i]);
    }
    // A word the dictionary says two ways would lead a group by a reading the reader may not
    // take: with another stressed vowel (live), the stress on another syllable (present) or an
    // s for a z at its end (close). A weak vowel said or not (history) is no second way.
    std::set<std::string> ways, ends;
    for (const std::string& each : p) {
      if (auto r = RhymeOf(each)) {
        std::string key = LooseKey(r->part);
        ways.insert(std::string(SplitPhones(key).front()) + " " +
                    std::to_string(r->syllablesBefore));
      }
      if (each.ends_with(" S") || each.ends_with(" Z")) {
        std::string stem = each.substr(0, each.size() - 1);
        if (ends.count(stem + (each.back() == 'S' ? "Z" : "S"))) ways.insert(each);
        ends.insert(each);
      }
    }
    if (ways.size() > 1) lex.noHead.insert(w);
    placed[w] = std::move(kept);
    lex.count[w] = count[w];
    if (auto sp = spelling.find(w); sp != spelling.end()) lex.spelling.insert(*sp);
  }
  for (const std::string& b : src.blocked)
    if (b.starts_with('~')) lex.noHead.insert(b.substr(1));

  // Whether the second source's own word list holds the words it hears otherwise.
  std::vector<std::string> disputed;
  for (const auto& [w, kept] : placed)
    for (const std::string& k : kept)
      if (auto r = RhymeOf(k); r && heard.count(w) && Disagrees(*r, heard.at(w))) {
        disputed.push_back(w);
        break;
      }
  std::set<std::string> listed =
      listedIn && !disputed.empty() ? listedIn(disputed) : std::set<std::string>{};
  for (auto& [w, kept] : placed) {
    auto h = heard.find(w);
    Hearing hearing{h == heard.end() ? std::string_view() : std::string_view(h->second),
                    listed.count(w) > 0, src.corrections.count(w) > 0, src.confirmed.count(w) > 0};
    const std::vector<std::string>& readings = prons.at(w);
    for (const std::string& k : kept) {
      Settled how = Settle(k, readings, hearing);
      if (how != Settled::Agrees) lex.settling[{w, RhymeOf(k)->part}] = how;
    }
    lex.phones[w] = std::move(kept);
  }
  return lex;
}

}  // namespace RhymeLists
