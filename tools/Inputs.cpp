// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

#include "Inputs.h"

#include "EspeakRun.h"
#include "SecondSource.h"

namespace RhymeLists {

// Checks that the generator's input files are there and loads them into the structures that page
// building and measuring work on. MissingInput has to come first, since LoadInputs reads its files
// without looking whether they exist; it stops at the first file not found and asks about
// espeak-ng last. LoadBritish builds on finished Inputs: it takes the chosen lexicon, the
// dictionary and the corrections from there and adds what LoadBritishData reads.
std::string MissingInput(const InputPaths& paths) {
  for (const auto& p : {paths.Dictionary(), paths.Frequencies()})
    if (!std::filesystem::is_regular_file(p))
      return p.string() + " is missing (tools/install-inputs.sh installs it)";
  if (!std::filesystem::is_regular_file(paths.wordList))
    return paths.wordList.string() + " is missing (apt-get install wamerican)";
  for (const auto& p : {paths.blockList, paths.corrections})
    if (!std::filesystem::is_regular_file(p)) return p.string() + " is missing";
  if (!std::filesystem::is_regular_file(paths.BritishWordList()))
    return paths.BritishWordList().string() + " is missing (apt-get install wbritish)";
  return EspeakMissing();
}

Inputs LoadInputs(const InputPaths& paths) {
  Inputs in;
  in.dictionary = ParseDictionary(ReadFile(paths.Dictionary()));
  in.frequency = ParseFrequencies(ReadFile(paths.Frequencies()));
  in.wordList = ParseWordList(ReadFile(paths.wordList));
  std::set<std::string> blocked = ParseBlockList(ReadFile(paths.blockList));
  in.corrections = ParseCorrections(ReadFile(paths.corrections));
  // "word  =" keeps the dictionary's readings, examined against the second source's.
  for (auto c = in.corrections.begin(); c != in.corrections.end();)
    if (c->second == "=")
      in.confirmed.insert(c->first), c = in.corrections.erase(c);
    else
      ++c;
  // Chosen last, because ChooseWords takes the fields filled above. The "=" lines must be out of
  // the corrections by now, or "=" would be passed on as a pronunciation. The block list is used
  // here and not kept in Inputs.
  in.lexicon = ChooseWords(
      {in.dictionary, in.frequency, in.wordList, blocked, in.corrections, in.confirmed}, HearAll,
      [](const std::vector<std::string>& words) { return ListedWords(words, "en-us"); });
  return in;
}

BritishData LoadBritishData(const InputPaths& paths) {
  BritishData d;
  d.corrections = ParseCorrections(ReadFile(paths.BritishCorrections()));
  d.irregular = ParseCorrections(ReadFile(paths.BritishSpellings()));
  d.bath = ParseBlockList(ReadFile(paths.BritishBath()));
  d.spellings = ParseWordList(ReadFile(paths.BritishWordList()));
  d.asSaid = ParseBlockList(ReadFile(paths.BritishAsSaid()));
  return d;
}

Lexicon LoadBritish(const InputPaths& paths, const Inputs& in, BritishWords* settled) {
  // What the American corrections put right stays put right: the dictionary's own readings of
  // those words confirm no stress.
  std::vector<Entry> dictionary;
  // A word with a "=" line is no longer in the corrections, so its dictionary readings stay in.
  for (const Entry& e : in.dictionary)
    if (!in.corrections.count(e.word)) dictionary.push_back(e);
  BritishData data = LoadBritishData(paths);
  return BritishLexicon(in.lexicon, dictionary, data.Sources(in), settled);
}

}  // namespace RhymeLists
