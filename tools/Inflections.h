// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT
// The regular endings of English words, spelt and said by rule.
#pragma once

#include <string_view>
#include <vector>

#include "Sources.h"

namespace RhymeLists {

// The regular inflections of a word (-s, -es, -ed, -ing, -er, -est) with their pronunciations
// made from the word's by rule, by the spellings they may take (stop: stops, stopped, stopping).
std::vector<Entry> Inflections(std::string_view word, std::string_view phones);

}  // namespace RhymeLists
