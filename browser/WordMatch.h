// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// How a rhyme list's text is read for a word: display text (Windows-1252 bytes, lines ended by
// CR LF) made of group lines, "HEAD: word, word, word", among lines of other text. A group line
// is one with a colon after a head that is not empty; the head is what stands before the first
// colon, the words what the commas part after it, each without its leading and trailing spaces
// and tabs. A list gives its most common words first: groups are ordered by their heads, and a
// group's words follow its head most common first.

// A word with its spaces and tabs at both ends dropped.
std::string_view TrimSpaces(std::string_view text);
// Letters in small case by the Windows-1252 character set, every other byte as it is.
std::string FoldCase(std::string_view text);
void FoldCaseInPlace(std::string& text);

struct GroupLine {
  std::string_view head;
  std::vector<std::string_view> words;
};
std::optional<GroupLine> ParseGroupLine(std::string_view line);

// A group that holds the word: its line (counted from 0), and where the word stands in it.
struct WordMatch {
  std::size_t line;
  std::size_t offset;  // in bytes from the start of the line
  std::size_t length;
  std::string_view lineText;  // the whole line, without its CR LF
};
// Every group line of `text` whose head or one of whose words is `foldedWord` (trimmed, and in
// FoldCase), case ignored; one match a group, at its first such item, groups in text order.
std::vector<WordMatch> MatchWord(std::string_view text, std::string_view foldedWord);

// Edit distance with adjacent letters swapped counting as one edit (optimal string alignment);
// any distance above `limit` is given as limit + 1.
std::size_t EditDistance(std::string_view a, std::string_view b, std::size_t limit);
