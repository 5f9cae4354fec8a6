// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

#include "Pages.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <tuple>

namespace RhymeLists {
namespace {

// Turns a lexicon into pages of rhyme groups and renders them as text. BuildPages puts each
// pronunciation that has a rhyme into a Family by its rhyme part, drops families without a true
// rhyme or a possible head, files the rest under vowel and type, then sorts, merges and counts how
// many groups fit the budget. Words keep their lexicon form until the groups are settled, and only
// then take their display spelling. GroupLine serves both the size count and Render, so the two
// agree on the length of a group.
struct Member {
  bool spellsO = false;  // its stressed vowel written with an o
  bool first = false;    // there by its first pronunciation
  std::string onset;
};

struct Family {
  Type type = Type::Single;
  std::map<std::string, Member> members;
};

bool FamilyHasTrueRhyme(const Family& f) {
  std::vector<std::pair<std::string, std::string>> members;
  for (const auto& m : f.members) members.emplace_back(m.first, m.second.onset);
  return HasTrueRhyme(members);
}

}  // namespace

std::vector<Page> BuildPages(const Lexicon& lexicon, size_t budget, Speech speech) {
  std::map<std::string, Family> families;  // by rhyme part
  for (const auto& [word, prons] : lexicon.phones)
    for (size_t i = 0; i < prons.size(); ++i)
      if (auto r = RhymeOf(prons[i], speech)) {
        Family& f = families[r->part];
        f.type = r->type;
        // emplace keeps the earlier entry when two pronunciations of a word share a rhyme part, so
        // first stays true if the word's first pronunciation was one of them.
        f.members.emplace(
            word, Member{SpellsWithO(word, r->syllablesBefore, r->syllables), i == 0, r->onset});
      }

  auto count = [&](const std::string& w) { return lexicon.count.at(w); };
  auto moreCommon = [&](const std::string& a, const std::string& b) {
    return std::make_tuple(-count(a), std::string_view(a)) <
           std::make_tuple(-count(b), std::string_view(b));
  };

  std::map<std::pair<std::string_view, Type>, std::vector<Group>> byPage;
  for (const auto& entry : families) {
    const std::string& part = entry.first;
    const Family& family = entry.second;
    if (family.members.size() < 2 || !FamilyHasTrueRhyme(family)) continue;
    bool spellsO = false;
    if (NeedsSpelling(part, speech)) {
      long long o = 0, all = 0;
      for (const auto& [w, m] : family.members) {
        all += count(w);
        if (m.spellsO) o += count(w);
      }
      // A strict majority by use, not by number of words: 60 of 100 makes 120 > 100 and picks the
      // o spelling, while 50 of 100 does not.
      spellsO = 2 * o > all;
    }
    Group g;
    for (const auto& member : family.members) g.words.push_back(member.first);
    std::sort(g.words.begin(), g.words.end(), moreCommon);
    auto leads = [&](const std::string& w) { return family.members.at(w).first; };
    auto head = std::find_if(g.words.begin(), g.words.end(), [&](const std::string& w) {
      return leads(w) && !lexicon.noHead.count(w);
    });
    // Words in noHead are passed over only while another word can lead; failing that, the most
    // common one here by its first pronunciation heads the group after all.
    if (head == g.words.end()) head = std::find_if(g.words.begin(), g.words.end(), leads);
    if (head == g.words.end()) continue;  // no word is here but through a variant
    // Moves the head to the front and keeps the others in order: a, b, c with head c becomes c, a,
    // b.
    std::rotate(g.words.begin(), head, head + 1);
    g.parts.push_back(part);
    byPage[{VowelCode(part, spellsO, speech), family.type}].push_back(std::move(g));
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
        std::vector<std::string> members = g.words;
        std::sort(members.begin(), members.end());
        // Keyed by the sorted members, so the same words under another head still match. The
        // earlier group stays and takes on the later one's part.
        auto [it, fresh] = seen.emplace(members, page.groups.size());
        if (fresh)
          page.groups.push_back(std::move(g));
        else
          page.groups[it->second].parts.push_back(g.parts.front());
      }
      // Has to wait until here: the sorting above looks words up in count by their lexicon form,
      // and a respelt word need not be there.
      for (Group& g : page.groups)
        for (std::string& w : g.words)
          if (auto sp = lexicon.spelling.find(w); sp != lexicon.spelling.end()) w = sp->second;
      size_t size = Heading(v.code, t).size();
      while (page.kept < page.groups.size()) {
        size_t line = GroupLine(page.groups[page.kept]).size();
        // Stops at the first group that does not fit, so the kept groups are an unbroken run from
        // the top. With a budget of 100 and a heading of 20, lines of 50, 40 and 10 keep one
        // group; the last is not tried, though it would fit.
        if (size + line > budget) break;
        size += line;
        ++page.kept;
      }
      pages.push_back(std::move(page));
    }
  }
  return pages;
}

std::string PageName(const Page& page) { return PageName(page.code, page.type); }

std::string Heading(std::string_view code, Type type) {
  for (const Vowel& v : kVowels)
    if (v.code == code)
      return std::string(v.caption) + "  " + std::string(TypeName(type)) + " rhymes\r\n\r\n";
  throw std::invalid_argument("no vowel code " + std::string(code));
}

std::string GroupLine(const Group& group) {
  std::string line;
  for (char c : group.words.front())
    line += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  line += ':';
  for (size_t i = 1; i < group.words.size(); ++i) {
    line += i == 1 ? " " : ", ";
    line += group.words[i];
  }
  return line + "\r\n";
}

std::string Render(const Page& page) {
  std::string text = Heading(page.code, page.type);
  for (size_t i = 0; i < page.kept; ++i) text += GroupLine(page.groups[i]);
  // A sound can have no rhymes of a type (the British (ood) has no triple ones); say so rather
  // than show a page that looks as if it failed to load.
  if (page.kept == 0) text += kNoRhymes;
  return text;
}

}  // namespace RhymeLists
