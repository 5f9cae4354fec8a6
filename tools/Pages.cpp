#include "Pages.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>

namespace pages {
namespace {

// Lower-case letters only. Single letters and words without a vowel letter are letter
// names or abbreviations that the dictionary spells out (s, mph, lbs).
bool isPlain(const std::string& w) {
  return w.size() > 1 &&
         std::all_of(w.begin(), w.end(), [](char c) { return c >= 'a' && c <= 'z'; }) &&
         w.find_first_of("aeiouy") != std::string::npos;
}

struct Family {
  Type type = Type::Single;
  std::map<std::string, bool> spellsO;  // member -> its stressed vowel written with an o
};

// The frequency list splits "you're" and "we'll" at the apostrophe and counts the tails as
// words; its "re" is that tail far more than the word.
bool isContractionTail(const std::string& w) { return w == "re" || w == "ve" || w == "ll"; }

}  // namespace

Lexicon chooseWords(const std::vector<Entry>& dictionary,
                    const std::map<std::string, long long>& frequency,
                    const std::set<std::string>& wordList, const std::set<std::string>& blocked) {
  Lexicon lex;
  for (const Entry& e : dictionary) {
    if (!isPlain(e.word) || isContractionTail(e.word) || blocked.count(e.word) ||
        !wordList.count(e.word))
      continue;
    auto f = frequency.find(e.word);
    if (f == frequency.end()) continue;
    lex.count[e.word] = f->second;
    lex.phones[e.word].push_back(e.phones);
  }
  return lex;
}

std::vector<Page> buildPages(const Lexicon& lexicon, size_t budget) {
  std::map<std::string, Family> families;  // by rhyme part
  for (const auto& [word, prons] : lexicon.phones)
    for (const std::string& p : prons)
      if (auto r = rhymeOf(p)) {
        Family& f = families[r->part];
        f.type = r->type;
        f.spellsO.emplace(word, spellsWithO(word, r->syllablesBefore));
      }

  auto count = [&](const std::string& w) { return lexicon.count.at(w); };
  auto moreCommon = [&](const std::string& a, const std::string& b) {
    return std::make_tuple(-count(a), std::string_view(a)) <
           std::make_tuple(-count(b), std::string_view(b));
  };

  std::map<std::pair<std::string_view, Type>, std::vector<Group>> byPage;
  for (const auto& [part, family] : families) {
    if (family.spellsO.size() < 2) continue;
    bool spellsO = false;
    if (needsSpelling(part)) {
      long long o = 0, all = 0;
      for (const auto& [w, isO] : family.spellsO) {
        all += count(w);
        if (isO) o += count(w);
      }
      spellsO = 2 * o > all;
    }
    Group g;
    for (const auto& member : family.spellsO) g.words.push_back(member.first);
    std::sort(g.words.begin(), g.words.end(), moreCommon);
    g.parts.push_back(part);
    byPage[{vowelCode(part, spellsO), family.type}].push_back(std::move(g));
  }

  std::vector<Page> pages;
  for (const Vowel& v : kVowels) {
    for (Type t : {Type::Single, Type::Double, Type::Triple}) {
      Page page{v.code, t, {}, 0};
      std::vector<Group> groups = std::move(byPage[{v.code, t}]);
      std::sort(groups.begin(), groups.end(), [&](const Group& a, const Group& b) {
        if (a.words.front() != b.words.front()) return moreCommon(a.words.front(), b.words.front());
        return a.parts < b.parts;
      });
      // Two pronunciations of the same words can make one family twice; show it once.
      std::map<std::vector<std::string>, size_t> seen;
      for (Group& g : groups) {
        auto [it, fresh] = seen.emplace(g.words, page.groups.size());
        if (fresh)
          page.groups.push_back(std::move(g));
        else
          page.groups[it->second].parts.push_back(g.parts.front());
      }
      size_t size = heading(v.code, t).size();
      while (page.kept < page.groups.size()) {
        size_t line = groupLine(page.groups[page.kept]).size();
        if (size + line > budget) break;
        size += line;
        ++page.kept;
      }
      pages.push_back(std::move(page));
    }
  }
  return pages;
}

std::string pageName(const Page& page) {
  return std::string(page.code) + "." + std::to_string(static_cast<int>(page.type));
}

std::string heading(std::string_view code, Type type) {
  for (const Vowel& v : kVowels)
    if (v.code == code)
      return std::string(v.caption) + "  " + std::string(typeName(type)) + " rhymes\r\n\r\n";
  throw std::invalid_argument("no vowel code " + std::string(code));
}

std::string groupLine(const Group& group) {
  std::string line;
  for (char c : group.words.front()) line += static_cast<char>(c - 'a' + 'A');
  line += ':';
  for (size_t i = 1; i < group.words.size(); ++i) {
    line += i == 1 ? " " : ", ";
    line += group.words[i];
  }
  return line + "\r\n";
}

std::string render(const Page& page) {
  std::string text = heading(page.code, page.type);
  for (size_t i = 0; i < page.kept; ++i) text += groupLine(page.groups[i]);
  return text;
}

Coverage coverage(const Lexicon& lexicon, const std::vector<Page>& pages, size_t top) {
  std::set<std::string> placed, shown;
  for (const Page& p : pages)
    for (size_t i = 0; i < p.groups.size(); ++i) {
      placed.insert(p.groups[i].words.begin(), p.groups[i].words.end());
      if (i < p.kept) shown.insert(p.groups[i].words.begin(), p.groups[i].words.end());
    }
  std::vector<std::string> ranked(placed.begin(), placed.end());
  std::sort(ranked.begin(), ranked.end(), [&](const std::string& a, const std::string& b) {
    long long ca = lexicon.count.at(a), cb = lexicon.count.at(b);
    return ca != cb ? ca > cb : a < b;
  });
  if (ranked.size() > top) ranked.resize(top);
  Coverage c;
  c.considered = ranked.size();
  for (const std::string& w : ranked) {
    if (shown.count(w))
      ++c.found;
    else
      c.cut.push_back(w);
  }
  return c;
}

}  // namespace pages
