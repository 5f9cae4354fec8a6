// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

#include "Inputs.h"

#include "EspeakRun.h"
#include "SecondSource.h"

namespace RhymeLists {

std::string MissingInput(const InputPaths& paths) {
  for (const auto& p : {paths.Dictionary(), paths.Frequencies()})
    if (!std::filesystem::is_regular_file(p))
      return p.string() + " is missing (tools/install-inputs.sh installs it)";
  if (!std::filesystem::is_regular_file(paths.wordList))
    return paths.wordList.string() + " is missing (apt-get install wamerican)";
  for (const auto& p : {paths.blockList, paths.corrections})
    if (!std::filesystem::is_regular_file(p)) return p.string() + " is missing";
  return EspeakMissing();
}

Inputs LoadInputs(const InputPaths& paths) {
  Inputs in;
  in.dictionary = ParseDictionary(ReadFile(paths.Dictionary()));
  in.frequency = ParseFrequencies(ReadFile(paths.Frequencies()));
  in.wordList = ParseWordList(ReadFile(paths.wordList));
  std::set<std::string> blocked = ParseBlockList(ReadFile(paths.blockList));
  in.corrections = ParseCorrections(ReadFile(paths.corrections));
  in.lexicon =
      ChooseWords({in.dictionary, in.frequency, in.wordList, blocked, in.corrections}, HearAll);
  return in;
}

Lexicon LoadBritish(const InputPaths& paths, const Inputs& in, BritishWords* settled) {
  // What the American corrections put right stays put right: the dictionary's own readings of
  // those words confirm no stress.
  std::vector<Entry> dictionary;
  for (const Entry& e : in.dictionary)
    if (!in.corrections.count(e.word)) dictionary.push_back(e);
  return BritishLexicon(in.lexicon, dictionary,
                        ParseCorrections(ReadFile(paths.BritishCorrections())), settled);
}

}  // namespace RhymeLists
