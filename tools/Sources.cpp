// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

#include "Sources.h"

#include <cctype>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace RhymeLists {
namespace {

// Turns the text of the generator's inputs into vectors, sets and maps; each parser takes text
// already in memory, and ReadFile supplies the bytes of a file. The line-based parsers share
// ForEachLine, which hands them views into that text, and they copy what they keep into strings,
// so the results outlive it. The frequency parser instead moves one position, `at`, through the
// JSON by way of small helpers that advance it or throw. Malformed input ends in a runtime_error
// rather than a partial result.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// Calls `f` with each line, blank ones included, without its line ending. A final newline adds no
// extra empty line: "a\n\nb\n" gives "a", "" and "b".
template <typename F>
void ForEachLine(std::string_view text, F f) {
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    f(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
}

// Cuts a closing bracketed number off a word: "read(2)" becomes "read", while "read()" and
// "read(x)" stay whole.
std::string_view WithoutVariant(std::string_view word) {
  if (word.size() > 3 && word.back() == ')') {
    size_t open = word.rfind('(');
    if (open != std::string_view::npos && open + 2 < word.size()) {
      bool digits = true;
      for (size_t i = open + 1; i + 1 < word.size(); ++i)
        digits = digits && std::isdigit(static_cast<unsigned char>(word[i]));
      if (digits) return word.substr(0, open);
    }
  }
  return word;
}

// A JSON string without escapes; the frequency list has none, and guessing at one would
// quietly change a word.
std::string ReadString(std::string_view json, size_t& at) {
  if (at >= json.size() || json[at] != '"')
    throw std::runtime_error("frequency list: string expected");
  // Stopping at a backslash as well as a quote makes an escape fail the next test instead of
  // passing into the word.
  size_t end = json.find_first_of("\"\\", at + 1);
  if (end == std::string_view::npos || json[end] != '"')
    throw std::runtime_error("frequency list: unsupported string");
  std::string s(json.substr(at + 1, end - at - 1));
  at = end + 1;
  return s;
}

void SkipSpace(std::string_view json, size_t& at) {
  while (at < json.size() && std::isspace(static_cast<unsigned char>(json[at]))) ++at;
}

void Expect(std::string_view json, size_t& at, char c) {
  SkipSpace(json, at);
  if (at >= json.size() || json[at] != c)
    throw std::runtime_error(std::string("frequency list: '") + c + "' expected");
  ++at;
}

}  // namespace

std::vector<Entry> ParseDictionary(std::string_view text) {
  std::vector<Entry> entries;
  ForEachLine(text, [&](std::string_view line) {
    line = Trim(line);
    if (line.size() < 2 || line.front() != '"') return;  // the module's header and footer
    size_t keyEnd = line.find('"', 1);
    // When keyEnd is npos, adding 1 wraps to 0, so this search is harmless and the test below
    // still rejects the line.
    size_t valueStart = line.find('"', keyEnd + 1);
    size_t valueEnd = line.rfind('"');
    // A line with only three quotes has valueEnd equal to valueStart, and is refused here before
    // the length below could underflow.
    if (keyEnd == std::string_view::npos || valueStart == std::string_view::npos ||
        valueEnd <= valueStart)
      throw std::runtime_error("Dictionary(): bad entry: " + std::string(line));
    std::string_view phones = line.substr(valueStart + 1, valueEnd - valueStart - 1);
    phones = Trim(phones.substr(0, phones.find('#')));
    entries.push_back(
        {std::string(WithoutVariant(line.substr(1, keyEnd - 1))), std::string(phones)});
  });
  if (entries.empty()) throw std::runtime_error("Dictionary(): no entries");
  return entries;
}

// Accepts the two fields of an object in either order, and throws on any other field. An empty
// array gives an empty map.
std::map<std::string, long long> ParseFrequencies(std::string_view json) {
  std::map<std::string, long long> counts;
  size_t at = 0;
  Expect(json, at, '[');
  SkipSpace(json, at);
  if (at < json.size() && json[at] == ']') return counts;
  for (;;) {
    Expect(json, at, '{');
    std::string word;
    // Stands for "no count yet"; only digits are read below, so a real count cannot be negative.
    long long count = -1;
    for (;;) {
      SkipSpace(json, at);
      std::string key = ReadString(json, at);
      Expect(json, at, ':');
      SkipSpace(json, at);
      if (key == "word") {
        word = ReadString(json, at);
      } else if (key == "count") {
        size_t end = at;
        while (end < json.size() && std::isdigit(static_cast<unsigned char>(json[end]))) ++end;
        if (end == at) throw std::runtime_error("frequency list: count expected");
        count = std::stoll(std::string(json.substr(at, end - at)));
        at = end;
      } else {
        throw std::runtime_error("frequency list: unknown field " + key);
      }
      SkipSpace(json, at);
      if (at < json.size() && json[at] == ',') {
        ++at;
        continue;
      }
      Expect(json, at, '}');
      break;
    }
    if (word.empty() || count < 0) throw std::runtime_error("frequency list: incomplete entry");
    // Adds rather than assigns, so a word listed twice with 3 and 4 counts 7.
    counts[word] += count;
    SkipSpace(json, at);
    if (at < json.size() && json[at] == ',') {
      ++at;
      continue;
    }
    Expect(json, at, ']');
    break;
  }
  return counts;
}

// Lines are not trimmed, so spaces around a word stay part of it.
std::set<std::string> ParseWordList(std::string_view text) {
  std::set<std::string> words;
  ForEachLine(text, [&](std::string_view line) {
    if (!line.empty()) words.emplace(line);
  });
  return words;
}

std::set<std::string> ParseBlockList(std::string_view text) {
  std::set<std::string> words;
  ForEachLine(text, [&](std::string_view line) {
    line = Trim(line.substr(0, line.find('#')));
    if (!line.empty()) words.emplace(line);
  });
  return words;
}

// The first space parts word from phones, and further spaces are trimmed away. A later line for
// the same word replaces the earlier one.
std::map<std::string, std::string> ParseCorrections(std::string_view text) {
  std::map<std::string, std::string> out;
  ForEachLine(text, [&](std::string_view line) {
    line = Trim(line.substr(0, line.find('#')));
    if (line.empty()) return;
    size_t space = line.find(' ');
    if (space == std::string_view::npos)
      throw std::runtime_error("corrections: no pronunciation for " + std::string(line));
    out[std::string(line.substr(0, space))] = std::string(Trim(line.substr(space)));
  });
  return out;
}

std::vector<std::string> ParseRanking(std::string_view js) {
  std::vector<std::string> words;
  size_t open = js.find('[');
  if (open == std::string_view::npos) throw std::runtime_error("ranking: no array");
  // Each pass resumes after a closing quote, so the next quote found opens a word. Repeated words
  // are kept, since position is the rank.
  for (size_t at = open; (at = js.find('\'', at)) != std::string_view::npos;) {
    size_t end = js.find('\'', at + 1);
    if (end == std::string_view::npos) throw std::runtime_error("ranking: unclosed word");
    words.emplace_back(js.substr(at + 1, end - at - 1));
    at = end + 1;
  }
  return words;
}

std::string ReadFile(const std::filesystem::path& path) {
  // Binary mode leaves carriage returns in the text; ForEachLine drops them.
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + path.string());
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace RhymeLists
