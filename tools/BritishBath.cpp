// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT
#include "BritishBath.h"

#include <algorithm>
#include <iterator>

namespace RhymeLists {
namespace {

constexpr std::string_view kSuffixes[] = {
    "",    "s",    "es",    "ed",   "d",    "ing",   "er",   "ers",  "est",  "y",
    "ly",  "ful",  "fully", "less", "ment", "ments", "able", "ably", "ness", "ingly",
    "ier", "iest", "ies",   "ied",  "ily",  "iness", "ee",   "ees",
};

constexpr std::string_view kPrefixes[] = {
    "un",  "re",    "out", "over", "under", "by",  "mis",   "en", "dis",  "sur",
    "sup", "trans", "im",  "per",  "tele",  "sub", "super", "up", "down", "fore",
};

// The fronts of -graph, which carry a stress of their own (paragraph, photograph).
constexpr std::string_view kStressedFronts[] = {
    "para", "photo", "litho", "poly", "phono", "mono", "auto", "mimeo", "choreo", "holo",
};

bool IsSuffix(std::string_view s) {
  return std::find(std::begin(kSuffixes), std::end(kSuffixes), s) != std::end(kSuffixes);
}

// Prefixes and words of three letters or more, one after another (disen-, foot-, sports-).
bool IsFront(std::string_view s, const std::set<std::string>& wordList, bool* prefixOnly) {
  if (s.empty()) return true;
  for (size_t n = 2; n <= s.size(); ++n) {
    std::string_view head = s.substr(0, n);
    bool prefix =
        std::find(std::begin(kPrefixes), std::end(kPrefixes), head) != std::end(kPrefixes);
    bool word = (n >= 3 && wordList.count(std::string(head))) ||
                std::find(std::begin(kStressedFronts), std::end(kStressedFronts), head) !=
                    std::end(kStressedFronts);
    if (!prefix && !word) continue;
    bool rest = true;
    if (IsFront(s.substr(n), wordList, &rest)) {
      if (prefixOnly) *prefixOnly = prefix && rest;
      return true;
    }
  }
  return false;
}

// What follows the stem: a suffix, or a word of four letters or more (room, mate, ball).
bool IsBack(std::string_view s, const std::set<std::string>& wordList) {
  return IsSuffix(s) || (s.size() >= 4 && wordList.count(std::string(s)));
}

}  // namespace

bool HasLongA(std::string_view word, const std::set<std::string>& bath,
              const std::set<std::string>& wordList, bool* prefixOnly) {
  if (prefixOnly) *prefixOnly = true;
  for (const std::string& stem : bath) {
    // The stem as it is written before a suffix: dance, danc-ing; nasty, nasti-er.
    std::string cut = stem;
    if (stem.ends_with('e')) cut.pop_back();
    if (stem.ends_with('y')) cut.back() = 'i';
    for (int whole = 1; whole >= 0; --whole) {
      const std::string& form = whole ? stem : cut;
      if (!whole && cut == stem) continue;
      for (size_t at = word.find(form); at != std::string_view::npos;
           at = word.find(form, at + 1)) {
        std::string_view back = word.substr(at + form.size());
        bool fits = whole ? IsBack(back, wordList)
                          : !back.empty() && IsSuffix(back) &&
                                (stem.ends_with('y') ? back[0] != 'y'
                                                     : std::string_view("aeiouy").find(back[0]) !=
                                                           std::string_view::npos);
        bool prefixes = true;
        if (fits && IsFront(word.substr(0, at), wordList, &prefixes)) {
          if (prefixOnly) *prefixOnly = prefixes;
          return true;
        }
      }
    }
  }
  return false;
}

}  // namespace RhymeLists
