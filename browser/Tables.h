// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// The browser's vocabulary: what each button and help entry is called and what it stores.

struct VowelSound {
  std::string_view button;
  std::string_view caption;
  std::string_view letterGroup;
  std::string_view code;  // stored in VowelCode, the first part of a rhyme list's file name
};

struct RhymeKind {
  std::string_view button;
  std::string_view caption;
  std::string_view digit;  // stored in RhymeType, the extension of a rhyme list's file name
};

struct HelpPage {
  std::string_view menu;
  std::string_view entry;
  std::string_view caption;
  std::string_view file;
};

// In the order of the "Vowel Sound" group, which is also the order LoadFile unchecks them.
inline constexpr std::array<VowelSound, 15> kVowelSounds{{
    {"btnAy", "(ay)", "A", "A"},
    {"btnAh", "(ah)", "A", "Ah"},
    {"btnAt", "(at)", "A", "At"},
    {"btnBe", "(be)", "E", "E"},
    {"btnEh", "(eh)", "E", "Eh"},
    {"btnEye", "(eye)", "I", "I"},
    {"btnIt", "(it)", "I", "It"},
    {"btnOh", "(oh)", "O", "O"},
    {"btnOb", "(ob)", "O", "Ob"},
    {"btnOod", "(ood)", "O", "Oo"},
    {"btnOw", "(ow)", "O", "Ow"},
    {"btnOy", "(oy)", "O", "Oy"},
    {"btnYou", "(you)", "U", "U"},
    {"btnUp", "(up)", "U", "Up"},
    {"btnUr", "(ur)", "U", "Ur"},
}};

inline constexpr std::array<RhymeKind, 3> kRhymeKinds{{
    {"btnSingle", "Single", "1"},
    {"btnDouble", "Double", "2"},
    {"btnTriple", "Triple", "3"},
}};

inline constexpr std::array<HelpPage, 9> kHelpPages{{
    {"&Searching", "VowelSelection1", "&Vowel Selection", "Vowel.Txt"},
    {"&Searching", "Scrolling1", "&Scrolling", "Scroll.Txt"},
    {"&Searching", "CopyandPaste1", "&Copy and Paste", "Paste.Txt"},
    {"&Tutor", "PoetryRules1", "&Poetry Rules", "Poetrule.Txt"},
    {"&Tutor", "StanzaRules1", "&Stanza Rules", "Stanza.Txt"},
    {"&Tutor", "RhymingRules1", "Rhyming Rules", "Rimerule.Txt"},
    {"&Tutor", "MeterRules1", "&Meter Rules", "Meter.Txt"},
    {"&Rhyme Changing", "AdditionsChanges1", "Additions/&Changes", "Changes.Txt"},
    {"&Rhyme Changing", "AdvicetoAuthor1", "&Advice to Author", "Advice.Txt"},
}};

// Row numbers of the tables, for the handlers that name their row.
enum VowelRow : std::size_t {
  kAy,
  kAh,
  kAt,
  kBe,
  kEh,
  kEye,
  kIt,
  kOh,
  kOb,
  kOod,
  kOw,
  kOy,
  kYou,
  kUp,
  kUr
};
enum RhymeRow : std::size_t { kSingle, kDouble, kTriple };
enum HelpRow : std::size_t {
  kVowelSelection,
  kScrolling,
  kCopyandPaste,
  kPoetryRules,
  kStanzaRules,
  kRhymingRules,
  kMeterRules,
  kAdditionsChanges,
  kAdvicetoAuthor
};
