// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT
//
// How many of the commonest words with a rhyme in Received Pronunciation the British lists
// give, by a ranking of the words that is none of the generator's inputs: a measure only.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "British.h"
#include "Report.h"

namespace RhymeLists {

// Of the words of `ranked`, in its order, that the British word list holds and that rhyme in
// RP with another word of theirs or of the lists' words (as the lists count a rhyme), how many of
// the first 1,000 and 5,000 the British lists in `dir` give on the page of their sound; the rest
// are named. A word the lists do not hold is heard as the voice says it, put right as the lists'
// words are.
Figures RankedCoverage(const std::vector<std::string>& ranked, const Lexicon& british,
                       const BritishSources& sources, const std::filesystem::path& dir);

}  // namespace RhymeLists
