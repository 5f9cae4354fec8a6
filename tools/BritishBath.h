// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT
//
// The closed set of words whose a is long in Received Pronunciation (bath, dance, plant).
#pragma once

#include <set>
#include <string>
#include <string_view>

namespace RhymeLists {

// Whether the a of `word` is long: a word of `bath`, or one made of it with a suffix (dances,
// masterful), prefixes or words ahead of it (outclass, footpath), or a word of four letters or
// more after it (classroom). `prefixOnly` is set when nothing but prefixes is ahead of it.
bool HasLongA(std::string_view word, const std::set<std::string>& bath,
              const std::set<std::string>& wordList, bool* prefixOnly = nullptr);

}  // namespace RhymeLists
