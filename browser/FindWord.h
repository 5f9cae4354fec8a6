// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// A group of a rhyme list that holds the word looked for.
struct FoundPlace {
  std::size_t vowelRow;  // rows of kVowelSounds and kRhymeKinds: the list
  std::size_t rhymeRow;
  std::size_t line;            // the group's line in the list's display text, counted from 0
  std::size_t offset, length;  // the word in that line, in bytes
  std::string head;
  std::vector<std::string> firstWords;  // the group's first few words
  bool moreWords;                       // whether the group has more than those
};

struct FindResult {
  std::string word;  // as looked for: trimmed, case kept
  std::vector<FoundPlace> places;
  // When no list holds the word: the words of the lists nearest it in spelling, nearest first,
  // most common first among the equally near, in small case.
  std::vector<std::string> suggestions;
  // The lists that could not be read, each as "A.2: File not found".
  std::vector<std::string> unread;
};

// Reads a list's display text and hands it to `use`; raises an Exception for a list that cannot
// be read. ReadPage by default; tests give their own.
using ListReader =
    std::function<void(const std::string& name, const std::function<void(std::string_view)>& use)>;

// Looks `typed` up, case ignored and spaces at both ends dropped, in the group lines of the 45
// rhyme lists of the current directory, read one at a time in the order of the vowel sound and
// rhyme type tables. An empty word finds nothing and reads nothing.
FindResult FindWord(std::string_view typed, const ListReader& read = {});

// The rhyme list file name of a place's list, "Oo.3".
std::string ListName(std::size_t vowelRow, std::size_t rhymeRow);

// Texts for the find's results, in Windows-1252: a place as one line of a list of places,
// "LIVE \x97 (eye) Single: five, alive, drive\x85"; the result's message line.
std::string PlaceCaption(const FoundPlace& place);
std::string ResultMessage(const FindResult& result);
// What a screen reader says of the place a find went to.
std::string PlaceAnnouncement(const FindResult& result, const FoundPlace& place);
