// Choosing the words, grouping them by rhyme and writing the 45 rhyme list files.
#pragma once

#include "Rules.h"
#include "Sources.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace pages {

inline constexpr size_t kBudget = 32000;  // below the program's 32,758 with room for a writer's own

struct Lexicon {
  std::map<std::string, long long> count;                  // the chosen words
  std::map<std::string, std::vector<std::string>> phones;  // their pronunciations
};

// Lower-case alphabetic words of the dictionary that the frequency list (case as given) and
// the word list both hold, less the blocked ones.
Lexicon chooseWords(const std::vector<Entry>& dictionary,
                    const std::map<std::string, long long>& frequency,
                    const std::set<std::string>& wordList, const std::set<std::string>& blocked);

struct Group {
  std::vector<std::string> words;  // most common first
  std::vector<std::string> parts;  // several when pronunciations made the same family twice
};

struct Page {
  std::string_view code;
  Type type;
  std::vector<Group> groups;  // every group of two or more words, in the page's order
  size_t kept = 0;            // how many of them fit the budget
};

// All 45 pages, vowel by vowel, Single to Triple.
std::vector<Page> buildPages(const Lexicon& lexicon, size_t budget = kBudget);

std::string pageName(const Page& page);
std::string heading(std::string_view code, Type type);  // "(ood)  Single rhymes"
std::string groupLine(const Group& group);              // "GOOD: could, would\r\n"
std::string render(const Page& page);                   // heading and the kept groups

struct Coverage {
  size_t considered = 0;
  size_t found = 0;
  std::vector<std::string> cut;  // considered but in no file, most common first
};

// Of the `top` most common chosen words that have a rhyme partner, how many made a file.
Coverage coverage(const Lexicon& lexicon, const std::vector<Page>& pages, size_t top = 5000);

}  // namespace pages
