// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

// Reading the generator's inputs: the pronouncing Dictionary(), the spoken word Frequencies(),
// the system word list and the block list.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace RhymeLists {

// One pronunciation: ARPAbet phones with stress digits on the vowels, e.g. "HH IY1 R".
struct Entry {
  std::string word;
  std::string phones;
};

// The Dictionary() module holds one `"word": "PHONES",` entry a line. Variant markers such
// as "(2)" and trailing "# ..." remarks are removed; the word is kept as written.
std::vector<Entry> ParseDictionary(std::string_view text);

// A JSON array of {"word": ..., "count": ...}; words keep their case.
std::map<std::string, long long> ParseFrequencies(std::string_view json);

// One word a line. In the block list, '#' starts a remark and blank lines are skipped.
std::set<std::string> ParseWordList(std::string_view text);
std::set<std::string> ParseBlockList(std::string_view text);

// "word  PHONES" a line, with remarks as in the block list.
std::map<std::string, std::string> ParseCorrections(std::string_view text);

// The quoted words of a JavaScript array ("var words = ['the','of',...]"), in order.
std::vector<std::string> ParseRanking(std::string_view js);

std::string ReadFile(const std::filesystem::path& path);

}  // namespace RhymeLists
