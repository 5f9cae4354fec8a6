// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

#include "SecondSource.h"

#include <algorithm>
#include <stdexcept>

#include "EspeakRun.h"
#include "Sources.h"

namespace RhymeLists {
namespace {

// Longest mnemonics first, so that "aI3" is not read as "a", "I", "3". Vowels come first in
// the phones of each.
constexpr Sound kSounds[] = {
    {"aI@", "AY* AH0"}, {"aI3", "AY* ER0"}, {"aU3", "AW* ER0"}, {"i@3", "IY* R"}, {"e@", "EH* R"},
    {"A@", "AA* R"},    {"O@", "AO* R"},    {"o@", "AO* R"},    {"U@", "UH* R"},  {"i@", "IY* AH0"},
    {"aI", "AY*"},      {"aU", "AW*"},      {"eI", "EY*"},      {"oU", "OW*"},    {"OI", "OY*"},
    {"i:", "IY*"},      {"u:", "UW*"},      {"A:", "AA*"},      {"O:", "AO*"},    {"3:", "ER*"},
    {"a#", "AH*"},      {"I#", "IH*"},      {"I2", "IH*"},      {"O2", "AA*"},    {"@L", "AH* L"},
    {"@2", "AH*"},      {"@5", "AH*"},      {"aa", "AE*"},      {"tS", "CH"},     {"dZ", "JH"},
    {"t#", "T"},        {"d#", "D"},        {"n-", "AH0 N"},    {"l-", "AH0 L"},  {"m-", "AH0 M"},
    {"a", "AE*"},       {"E", "EH*"},       {"I", "IH*"},       {"i", "IY*"},     {"0", "AA*"},
    {"V", "AH*"},       {"U", "UH*"},       {"u", "UW*"},       {"@", "AH*"},     {"3", "ER*"},
    {"O", "AO*"},       {"e", "EH*"},       {"o", "OW*"},       {"A", "AA*"},     {"p", "P"},
    {"b", "B"},         {"t", "T"},         {"d", "D"},         {"k", "K"},       {"g", "G"},
    {"f", "F"},         {"v", "V"},         {"T", "TH"},        {"D", "DH"},      {"s", "S"},
    {"z", "Z"},         {"S", "SH"},        {"Z", "ZH"},        {"h", "HH"},      {"m", "M"},
    {"n", "N"},         {"N", "NG"},        {"l", "L"},         {"r", "R"},       {"w", "W"},
    {"j", "Y"},         {"?", "T"},  // a glottal stop stands for a t (button)
};

const Sound* SoundAt(std::string_view s) {
  for (const Sound& sound : kSounds)
    if (s.starts_with(sound.mnemonic)) return &sound;
  return nullptr;
}

}  // namespace

std::string FromEspeak(std::string_view s) {
  PhonesWriter out;
  while (!s.empty()) {
    char c = s.front();
    if (c == '\'' || c == ',' || c == '2') {
      out.stress = c == '\'' ? '1' : '2';
      s.remove_prefix(1);
      continue;
    }
    const Sound* sound = SoundAt(s);
    if (!sound) {  // marks of length, linking and syllables
      s.remove_prefix(1);
      continue;
    }
    s.remove_prefix(sound->mnemonic.size());
    // An r-coloured vowel is often followed by the r it has already given (kj,U@rI2).
    if (sound->phones == "R" && out.out.ends_with("R")) continue;
    out.Add(sound->phones);
  }
  return out.Done();
}

std::map<std::string, std::string> HearAll(const std::vector<std::string>& words) {
  if (std::string missing = EspeakMissing(); !missing.empty()) throw std::runtime_error(missing);
  std::vector<std::string> said = SpeakAll(words, "en-us");
  std::map<std::string, std::string> heard;
  for (size_t i = 0; i < words.size(); ++i) {
    // The mnemonics are read longest first, as espeak-ng prints them without parting marks.
    std::erase(said[i], '_');
    heard[words[i]] = FromEspeak(said[i]);
  }
  return heard;
}

}  // namespace RhymeLists
