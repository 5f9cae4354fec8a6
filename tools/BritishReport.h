// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

// Measures of the British rhyme lists, by the yardsticks of the American ones.
#pragma once

#include <filesystem>

#include "Report.h"

namespace RhymeLists {

// Entries, groups, heads, groups without a true rhyme, and how many of the commonest words
// with a true rhyme by their British pronunciation are on the page it gives.
Figures MeasureBritish(const Lexicon& british, const std::filesystem::path& dir);

// The entries of the British lists in `dir` that are one of `words`, and all their entries.
std::pair<size_t, size_t> EntriesOf(const std::vector<std::string>& words,
                                    const std::filesystem::path& dir);

}  // namespace RhymeLists
