// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT
#include "WordMatch.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <numeric>

namespace {

constexpr std::array<unsigned char, 256> MakeFoldTable() {
  std::array<unsigned char, 256> table{};
  for (std::size_t c = 0; c < table.size(); ++c) table[c] = static_cast<unsigned char>(c);
  for (std::size_t c = 'A'; c <= 'Z'; ++c) table[c] = static_cast<unsigned char>(c + 0x20);
  // Latin-1's capitals (not the multiplication sign), and the four capitals Windows-1252 adds.
  for (std::size_t c = 0xC0; c <= 0xDE; ++c)
    if (c != 0xD7) table[c] = static_cast<unsigned char>(c + 0x20);
  table[0x8A] = 0x9A;  // S caron
  table[0x8C] = 0x9C;  // OE
  table[0x8E] = 0x9E;  // Z caron
  table[0x9F] = 0xFF;  // Y diaeresis
  return table;
}
constexpr std::array<unsigned char, 256> kFold = MakeFoldTable();

unsigned char Fold(char c) { return kFold[static_cast<unsigned char>(c)]; }
bool IsSpace(char c) { return c == ' ' || c == '\t'; }

// A search for a folded word in text of either case, without folding a copy of the text: the
// places of the word's rarest letter, in small and in capital form, are found with memchr, and
// the word is compared around each.
class FoldedSearch {
 public:
  explicit FoldedSearch(std::string_view folded) : word_(folded) {
    // Letters from the most to the least common in the rhyme lists, whose endings repeat the
    // letters of their rhymes; any other byte is rarer still.
    constexpr std::string_view kCommonFirst = "eisnrtaoldcgupmhbfyvkwxzjq";
    std::size_t rarity = 0;
    for (std::size_t i = 0; i < folded.size(); ++i) {
      const std::size_t r = kCommonFirst.find(folded[i]);
      const std::size_t here = r == std::string_view::npos ? kCommonFirst.size() : r;
      if (i == 0 || here > rarity) {
        rarity = here;
        key_ = i;
      }
    }
    if (folded.empty()) return;
    small_ = folded[key_];
    for (std::size_t c = 0; c < kFold.size(); ++c)
      if (c != static_cast<unsigned char>(small_) && kFold[c] == static_cast<unsigned char>(small_))
        capital_ = static_cast<char>(c);
  }
  // The first place at or after `from` where the word stands, or npos.
  std::size_t Find(std::string_view text, std::size_t from) {
    const std::size_t n = word_.size();
    if (n == 0 || text.size() < n || from > text.size() - n) return std::string_view::npos;
    // The key letter's places from `from + key_` to where a word could still end; each form's
    // next place is looked for again only once it has been passed.
    const char* const base = text.data();
    const char* const end = base + (text.size() - n + key_ + 1);
    const char* p = base + from + key_;
    // A later call on the same text goes on from the places found before.
    if (base != base_ || end != end_ || p < searchedFrom_) {
      base_ = base;
      end_ = end;
      small_at_ = Next(p, end, small_);
      capital_at_ = capital_ ? Next(p, end, capital_) : end;
    }
    searchedFrom_ = p;
    if (small_at_ < p) small_at_ = Next(p, end, small_);
    if (capital_at_ < p) capital_at_ = Next(p, end, capital_);
    for (;;) {
      p = std::min(small_at_, capital_at_);
      if (p == end) return std::string_view::npos;
      const std::size_t at = static_cast<std::size_t>(p - base) - key_;
      if (Matches(text, at)) return at;
      if (p == small_at_) small_at_ = Next(p + 1, end, small_);
      if (p == capital_at_) capital_at_ = Next(p + 1, end, capital_);
    }
  }

 private:
  static const char* Next(const char* from, const char* end, char c) {
    const void* at = std::memchr(from, c, static_cast<std::size_t>(end - from));
    return at ? static_cast<const char*>(at) : end;
  }
  bool Matches(std::string_view text, std::size_t at) const {
    for (std::size_t i = 0; i < word_.size(); ++i)
      if (Fold(text[at + i]) != static_cast<unsigned char>(word_[i])) return false;
    return true;
  }
  std::string_view word_;
  std::size_t key_ = 0;  // the place in the word of its rarest letter
  char small_ = 0, capital_ = 0;
  // The next place of each form at or after searchedFrom_, in the text of the last call.
  const char *base_ = nullptr, *end_ = nullptr, *searchedFrom_ = nullptr;
  const char *small_at_ = nullptr, *capital_at_ = nullptr;
};

// Whether the bytes between `from` and `to` of the line are spaces or tabs only.
bool OnlySpaces(std::string_view line, std::size_t from, std::size_t to) {
  return std::all_of(line.begin() + static_cast<std::ptrdiff_t>(from),
                     line.begin() + static_cast<std::ptrdiff_t>(to), IsSpace);
}

// Whether the word at [at, at + length) of a line is a whole head or word of it as a group line
// whose first colon is at `colon`.
bool WholeItem(std::string_view line, std::size_t colon, std::size_t at, std::size_t length) {
  const std::size_t end = at + length;
  if (end <= colon) return OnlySpaces(line, 0, at) && OnlySpaces(line, end, colon);
  if (at <= colon) return false;
  const std::size_t before = line.find_last_of(":,", at - 1);
  std::size_t after = line.find(',', end);
  if (after == std::string_view::npos) after = line.size();
  return OnlySpaces(line, before + 1, at) && OnlySpaces(line, end, after);
}

}  // namespace

std::string_view TrimSpaces(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

void FoldCaseInPlace(std::string& text) {
  for (char& c : text) c = static_cast<char>(Fold(c));
}

std::string FoldCase(std::string_view text) {
  std::string folded(text);
  FoldCaseInPlace(folded);
  return folded;
}

std::optional<GroupLine> ParseGroupLine(std::string_view line) {
  const std::size_t colon = line.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  GroupLine group{TrimSpaces(line.substr(0, colon)), {}};
  if (group.head.empty()) return std::nullopt;
  std::string_view rest = line.substr(colon + 1);
  for (;;) {
    const std::size_t comma = rest.find(',');
    if (const std::string_view word = TrimSpaces(rest.substr(0, comma)); !word.empty())
      group.words.push_back(word);
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  return group;
}

std::vector<WordMatch> MatchWord(std::string_view text, std::string_view foldedWord) {
  std::vector<WordMatch> matches;
  FoldedSearch search(foldedWord);
  // The line the last place found stands on: its number, where it starts and ends (before its
  // CR LF), and its first colon, or npos when it is no group line.
  std::size_t line = 0, lineStart = 0, lineEnd = 0, colon = std::string_view::npos;
  bool lineKnown = false;
  for (std::size_t at = search.Find(text, 0); at != std::string_view::npos;) {
    if (!lineKnown || at > lineEnd) {
      for (;;) {
        const std::size_t lf = text.find('\n', lineStart);
        if (lf == std::string_view::npos || lf >= at) {
          lineEnd = lf == std::string_view::npos             ? text.size()
                    : lf > lineStart && text[lf - 1] == '\r' ? lf - 1
                                                             : lf;
          break;
        }
        lineStart = lf + 1;
        ++line;
      }
      lineKnown = true;
      colon = text.substr(lineStart, lineEnd - lineStart).find(':');
      if (colon != std::string_view::npos && OnlySpaces(text, lineStart, lineStart + colon))
        colon = std::string_view::npos;  // an empty head
    }
    const std::string_view lineText = text.substr(lineStart, lineEnd - lineStart);
    // Later places of the word on this line are in the same group.
    std::size_t next = at + 1;
    if (colon != std::string_view::npos && at + foldedWord.size() <= lineEnd &&
        WholeItem(lineText, colon, at - lineStart, foldedWord.size())) {
      matches.push_back({line, at - lineStart, foldedWord.size(), lineText});
      next = lineEnd;
    } else if (colon == std::string_view::npos) {
      next = lineEnd;  // no group line: nothing on it counts
    }
    at = search.Find(text, next);
  }
  return matches;
}

std::size_t EditDistance(std::string_view a, std::string_view b, std::size_t limit) {
  const std::size_t gap = a.size() > b.size() ? a.size() - b.size() : b.size() - a.size();
  if (gap > limit) return limit + 1;
  // Three rows of the table: two back, one back, and the one being filled; on the stack for
  // the words of a rhyme list, which a find compares by the thousand.
  constexpr std::size_t kOnStack = 64;
  const std::size_t width = b.size() + 1;
  std::array<std::size_t, 3 * kOnStack> stack;
  std::vector<std::size_t> heap;
  std::size_t* cells = stack.data();
  if (width > kOnStack) {
    heap.resize(3 * width);
    cells = heap.data();
  }
  std::size_t *older = cells, *previous = cells + width, *row = cells + 2 * width;
  std::iota(previous, previous + width, std::size_t{0});
  for (std::size_t i = 1; i <= a.size(); ++i) {
    row[0] = i;
    std::size_t best = row[0];
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t substitution = previous[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
      row[j] = std::min({previous[j] + 1, row[j - 1] + 1, substitution});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
        row[j] = std::min(row[j], older[j - 2] + 1);
      best = std::min(best, row[j]);
    }
    if (best > limit) return limit + 1;  // no cell of a later row can be smaller
    std::swap(older, previous);
    std::swap(previous, row);
  }
  return std::min(previous[b.size()], limit + 1);
}
