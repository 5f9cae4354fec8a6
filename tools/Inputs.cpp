#include "Inputs.h"

namespace pages {

std::string missingInput(const InputPaths& paths) {
  for (const auto& p : {paths.dictionary(), paths.frequencies(), paths.wordList, paths.blockList})
    if (!std::filesystem::is_regular_file(p)) return p.string();
  return {};
}

Inputs loadInputs(const InputPaths& paths) {
  Inputs in;
  in.dictionary = parseDictionary(readFile(paths.dictionary()));
  in.lexicon = chooseWords(in.dictionary, parseFrequencies(readFile(paths.frequencies())),
                           parseWordList(readFile(paths.wordList)),
                           parseBlockList(readFile(paths.blockList)));
  return in;
}

}  // namespace pages
