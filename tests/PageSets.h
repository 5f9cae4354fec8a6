// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT
#pragma once

// The lists of page names and page sets in data/ (page-sets.txt says what each field is), for
// the tests that go over every page or every set.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

struct PageSet {
  std::string name;
  std::filesystem::path folder;  // the set's own pages, under data/
  std::vector<std::string> own;  // its own help pages
};

namespace PageLists {

// The lines of data/FILE that are neither comments nor empty.
inline std::vector<std::string> Lines(const std::filesystem::path& data, const char* file) {
  std::ifstream in(data / file);
  if (!in) throw std::runtime_error("cannot read " + (data / file).string());
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line.front() != '#') lines.push_back(line);
  return lines;
}

inline std::vector<std::string> Split(const std::string& text, char at) {
  std::vector<std::string> parts;
  std::istringstream in(text);
  for (std::string part; std::getline(in, part, at);) parts.push_back(part);
  if (!text.empty() && text.back() == at) parts.emplace_back();
  return parts;
}

inline bool IsHelpPage(const std::string& name) {
  return name.size() > 4 && name.compare(name.size() - 4, 4, ".Txt") == 0;
}

inline std::vector<std::string> PageNames(const std::filesystem::path& data) {
  return Lines(data, "page-names.txt");
}

inline std::vector<std::string> HelpPageNames(const std::filesystem::path& data) {
  std::vector<std::string> help;
  for (const std::string& name : PageNames(data))
    if (IsHelpPage(name)) help.push_back(name);
  return help;
}

// The sets, the first set first; a set whose own help pages are "all" gets every one named.
inline std::vector<PageSet> PageSets(const std::filesystem::path& data) {
  std::vector<PageSet> sets;
  for (const std::string& line : Lines(data, "page-sets.txt")) {
    std::vector<std::string> fields = Split(line, '|');
    if (fields.size() != 9) throw std::runtime_error("page-sets.txt: not 9 fields: " + line);
    PageSet set{fields[0], data / fields[1], {}};
    if (fields[4] == "all")
      set.own = HelpPageNames(data);
    else
      for (const std::string& page : Split(fields[4], ' '))
        if (!page.empty()) set.own.push_back(page);
    sets.push_back(std::move(set));
  }
  return sets;
}

inline PageSet PageSetNamed(const std::filesystem::path& data, const std::string& name) {
  for (PageSet& set : PageSets(data))
    if (set.name == name) return set;
  throw std::runtime_error("page-sets.txt has no set " + name);
}

}  // namespace PageLists
