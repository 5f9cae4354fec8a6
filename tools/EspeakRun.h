// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

// Running the system's espeak-ng on many words at once, for pronunciations asked at generation
// time. Nothing it prints is stored.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace RhymeLists {

inline constexpr std::string_view kEspeakNg = "/usr/bin/espeak-ng";

// Why espeak-ng cannot be run, with what installs it, or empty when it can.
std::string EspeakMissing();

// The release espeak-ng names itself ("1.51"): what it hears may change from one to the next.
// Throws when it cannot be run.
std::string EspeakRelease();

// espeak-ng's phoneme mnemonics for each word in `voice`, one phoneme from the next parted by
// '_' ("k_'0_t"), in the order of `words`. A few processes share the words, each taking many.
// Throws when espeak-ng cannot be run or answers a word with other than one line.
std::vector<std::string> SpeakAll(const std::vector<std::string>& words, std::string_view voice);

// Those of `words` that the voice's own word list holds, whose pronunciation was written by
// hand rather than made from the spelling.
std::set<std::string> ListedWords(const std::vector<std::string>& words, std::string_view voice);

// A mnemonic and what it is in the dictionary's notation; '*' marks where the stress digit goes.
struct Sound {
  std::string_view mnemonic;
  std::string_view phones;
};

// A pronunciation written sound by sound, each vowel taking the stress last marked.
struct PhonesWriter {
  std::string out;
  char stress = '0';
  bool vowel = false;
  void Add(std::string_view phones);
  // Empty when no vowel was written.
  std::string Done() const { return vowel ? out : std::string(); }
};

}  // namespace RhymeLists
