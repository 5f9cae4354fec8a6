// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT
#include "FindWord.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "Exceptions.h"
#include "PageFile.h"
#include "Tables.h"
#include "WordMatch.h"

namespace {

constexpr std::size_t kFirstWords = 3;
constexpr std::size_t kSuggestions = 5;
constexpr char kDash[] = " \x97 ";  // em dash
constexpr char kEllipsis = '\x85';
constexpr char kOpenQuote = '\x93', kCloseQuote = '\x94';

// No word farther than this is offered: a slip or two in a short word, more in a long one.
std::size_t SuggestionLimit(std::size_t length) { return 1 + length / 4; }

struct Candidate {
  std::size_t distance;
  // How common the word is, as far as its list says: a word standing p places into the group of
  // line g has at least g heads and p words of its group before it that are more common.
  std::size_t rank;
  std::size_t list;  // in the order of the tables, for a stable order between lists
  auto Key() const { return std::tie(distance, rank, list); }
};

// The words of all lists nearest `folded` in spelling.
std::vector<std::string> Suggest(const std::vector<std::string>& texts, std::string_view folded) {
  const std::size_t limit = SuggestionLimit(folded.size());
  std::map<std::string, Candidate> near;
  std::vector<std::string_view> items;
  std::string word;
  for (std::size_t list = 0; list < texts.size(); ++list) {
    std::string_view text = texts[list];
    for (std::size_t group = 0; !text.empty();) {
      const std::size_t end = text.find("\r\n");
      const std::optional<GroupLine> line = ParseGroupLine(text.substr(0, end));
      text.remove_prefix(end == std::string_view::npos ? text.size() : end + 2);
      if (!line) continue;  // only group lines count towards a word's rank
      items.assign(1, line->head);
      items.insert(items.end(), line->words.begin(), line->words.end());
      for (std::size_t place = 0; place < items.size(); ++place) {
        const std::size_t length = items[place].size();
        if (length + limit < folded.size() || length > folded.size() + limit) continue;
        word.assign(items[place]);
        FoldCaseInPlace(word);
        const std::size_t distance = EditDistance(word, folded, limit);
        if (distance > limit || distance == 0) continue;
        const Candidate candidate{distance, group + place, list};
        auto [it, added] = near.try_emplace(word, candidate);
        if (!added && candidate.Key() < it->second.Key()) it->second = candidate;
      }
      ++group;
    }
  }
  std::vector<std::pair<std::string, Candidate>> order(near.begin(), near.end());
  std::stable_sort(order.begin(), order.end(),
                   [](const auto& a, const auto& b) { return a.second.Key() < b.second.Key(); });
  std::vector<std::string> words;
  for (std::size_t i = 0; i < order.size() && i < kSuggestions; ++i)
    words.push_back(order[i].first);
  return words;
}

FoundPlace MakePlace(std::size_t vowelRow, std::size_t rhymeRow, const WordMatch& match) {
  FoundPlace place{vowelRow, rhymeRow, match.line, match.offset, match.length, {}, {}, false};
  const std::optional<GroupLine> group = ParseGroupLine(match.lineText);
  place.head = group->head;
  for (std::size_t i = 0; i < group->words.size() && i < kFirstWords; ++i)
    place.firstWords.emplace_back(group->words[i]);
  place.moreWords = group->words.size() > kFirstWords;
  return place;
}

std::string ListCaption(const FoundPlace& place) {
  return std::string(kVowelSounds[place.vowelRow].caption) + " " +
         std::string(kRhymeKinds[place.rhymeRow].caption);
}

std::string Quoted(std::string_view word) { return kOpenQuote + std::string(word) + kCloseQuote; }

}  // namespace

std::string ListName(std::size_t vowelRow, std::size_t rhymeRow) {
  return std::string(kVowelSounds[vowelRow].code) + "." + std::string(kRhymeKinds[rhymeRow].digit);
}

FindResult FindWord(std::string_view typed, const ListReader& read) {
  FindResult result;
  result.word = TrimSpaces(typed);
  if (result.word.empty()) return result;
  const std::string folded = FoldCase(result.word);
  std::vector<std::string> texts;  // kept for the suggestions, should nothing hold the word
  for (std::size_t vowel = 0; vowel < kVowelSounds.size(); ++vowel)
    for (std::size_t rhyme = 0; rhyme < kRhymeKinds.size(); ++rhyme) {
      const std::string name = ListName(vowel, rhyme);
      auto use = [&](std::string_view text) {
        for (const WordMatch& match : MatchWord(text, folded))
          result.places.push_back(MakePlace(vowel, rhyme, match));
        if (result.places.empty()) texts.emplace_back(text);
      };
      try {
        if (read)
          read(name, use);
        else
          ReadPage(name, use);
      } catch (const Exception& failure) {
        // One list that cannot be read must not hide the others; the message line names it.
        result.unread.push_back(name + ": " + failure.Message());
      }
    }
  if (result.places.empty()) result.suggestions = Suggest(texts, folded);
  return result;
}

std::string PlaceCaption(const FoundPlace& place) {
  std::string caption = place.head + kDash + ListCaption(place) + ":";
  for (std::size_t i = 0; i < place.firstWords.size(); ++i)
    caption += (i == 0 ? " " : ", ") + place.firstWords[i];
  if (place.moreWords) caption += kEllipsis;
  return caption;
}

std::string ResultMessage(const FindResult& result) {
  std::string message;
  if (result.places.empty())
    message = "No rhyme list holds " + Quoted(result.word) + ".";
  else if (result.places.size() == 1)
    message = Quoted(result.word) + " is in one group.";
  else
    message = Quoted(result.word) + " is in " + std::to_string(result.places.size()) + " groups.";
  if (!result.unread.empty()) {
    message += " Not read:";
    for (std::size_t i = 0; i < result.unread.size(); ++i)
      message += (i == 0 ? " " : "; ") + result.unread[i];
    message += ".";
  }
  return message;
}

std::string PlaceAnnouncement(const FindResult& result, const FoundPlace& place) {
  return Quoted(result.word) + " in " + ListCaption(place) + ", group " + place.head;
}
