// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

// British speech: the voice's mnemonics in the dictionary's notation, the stress cross-check,
// espeak-ng run in batches, and where the committed British lists put words.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "British.h"
#include "EspeakRun.h"
#include "Pages.h"
#include "Placements.h"
#include "Report.h"
#include "Sources.h"

using namespace RhymeLists;

namespace {

const std::filesystem::path kBritish = PAGE_BRITISH_DIR;

}  // namespace

TEST(British, MnemonicsBecomeTheDictionarysPhones) {
  struct Case {
    const char* mnemonics;
    const char* phones;
  } cases[] = {
      {"k_'0_t", "K OH1 T"},                  // cot: the vowel of lot, its own phone
      {"k_'O:_t", "K AO1 T"},                 // caught
      {"k_'O@_t", "K AO1 T"},                 // court, non-rhotic, with caught
      {"p_'U@", "P AO1"},                     // poor: the voice says cure as law
      {"b_'aa_T", "B AA1 TH"},                // bath, long as in father
      {"f_'A:_D_a#", "F AA1 DH AH0"},         // father
      {"h_'i@3", "HH IA1"},                   // here
      {"aI_d_'i@", "AY0 D IA1"},              // idea: the vowel of near
      {"'0_b_v_i@_s", "OH1 B V IY0 AH0 S"},   // obvious: unstressed, two syllables
      {"D_'e@", "DH EA1"},                    // there
      {"f_'aI@", "F AY1 AH0"},                // fire: two syllables, as the dictionary
      {"h_'V_r_i", "HH AH1 R IY0"},           // hurry
      {"f_'3:_r_i", "F ER1 R IY0"},           // furry
      {"f_'aI_n_@L_i", "F AY1 N AH0 L IY0"},  // a syllabic l
      {"'a_v_@-_r_I2_dZ", "AE1 V AH0 R IH0 JH"},
      {"a#_b_r_'i:_v_I2_;_,eI_t", "AH0 B R IY1 V IH0 EY2 T"},  // a mark between two vowels
      {"w_'i:_l___b_,a_r_oU", "W IY1 L B AE2 R OW0"},          // a compound's two parts
      {"l_'V_n_tS r_u:_m", "L AH1 N CH R UW0 M"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(FromRp(c.mnemonics), c.phones) << c.mnemonics;
  EXPECT_THROW(FromRp("k_'Q_t"), std::runtime_error);
}

TEST(British, StressAgreesCountingSyllablesFromTheEnd) {
  struct Case {
    const char* british;
    std::vector<std::string> dictionary;
    bool agrees;
  } cases[] = {
      {"F AY1 AH0", {"F AY1 ER0"}, true},                  // fire
      {"F AY1 AH0", {"F AY1 R"}, true},                    // one syllable or two
      {"AY0 D IA1", {"AY0 D IY1 AH0"}, true},              // idea
      {"F AY1 N AH0 L IY0", {"F AY1 N L IY0"}, true},      // finally
      {"OH1 P AH0 R AH0", {"AA1 P R AH0"}, true},          // opera
      {"OW2 V AH0 K AH1 M", {"OW1 V ER0 K AH2 M"}, true},  // overcome: on a secondary stress
      {"R EH1 K AO0 D", {"R AH0 K AO1 R D", "R EH1 K ER0 D"}, true},  // record, noun or verb
      {"HH IA1 B AY0", {"HH IH0 R B AY1"}, false},                    // hereby, stress moved
      {"P ER1 F Y UW0 M", {"P ER0 F Y UW1 M"}, false},
      {"K AH1 M F T AH0 B AH0 L", {"K AH1 M F ER0 T AH0 B AH0 L"}, false},  // one syllable less
      {"DH AH1", {"DH AH0"}, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(StressAgrees(c.british, c.dictionary), c.agrees) << c.british;
}

TEST(British, EachWordIsSettledByItsRule) {
  std::map<std::string, std::vector<std::string>> dictionary = {
      {"cot", {"K AA1 T"}}, {"ballet", {"B AE0 L EY1"}}, {"hereby", {"HH IH0 R B AY1"}},
      {"the", {"DH AH0"}},  {"one", {"W AH1 N"}},        {"hmm", {"HH M1"}},
  };
  std::map<std::string, std::string> said = {
      {"cot", "k_'0_t"}, {"ballet", "b_'a_l_eI"}, {"hereby", "h_'i@3_b_aI"},
      {"the", "D_'@2"},  {"one", "w_'0_n"},       {"hmm", "h_m"},
  };
  std::vector<std::string> asked;
  BritishWords b = SettleBritish(dictionary, said,
                                 [&](const std::vector<std::string>& words) {
                                   asked = words;
                                   return std::set<std::string>{"ballet", "cot"};
                                 },
                                 {{"one", "W AH1 N"}});
  EXPECT_EQ(b.phones, (std::map<std::string, std::string>{
                          {"ballet", "B AE1 L EY0"}, {"cot", "K OH1 T"}, {"one", "W AH1 N"}}));
  EXPECT_EQ(asked, (std::vector<std::string>{"ballet", "hereby"}));  // only the disputed
  EXPECT_EQ(b.leftOutWords, std::vector<std::string>{"hereby"});
  EXPECT_EQ(std::vector<size_t>({b.agreed, b.listed, b.leftOut, b.corrected, b.unstressed}),
            std::vector<size_t>({1, 1, 1, 1, 2}));
}

TEST(British, VowelCodesForEveryBritishVowel) {
  struct Case {
    const char* part;
    const char* code;
  } cases[] = {{"AO", "Ob"}, {"OH T", "Ob"}, {"AA TH", "Ah"},   {"AE TH", "At"},  {"IA", "E"},
               {"EA", "Eh"}, {"UH K", "Oo"}, {"AH R IY", "Up"}, {"ER R IY", "Ur"}};
  for (const Case& c : cases) EXPECT_EQ(BritishVowelCode(c.part), c.code) << c.part;
  EXPECT_THROW(BritishVowelCode("Q"), std::invalid_argument);
}

TEST(Espeak, ManyWordsKeepTheirOrderAcrossRuns) {
  if (std::string missing = EspeakMissing(); !missing.empty()) GTEST_SKIP() << missing;
  std::vector<std::string> words;
  for (int i = 0; i < 40; ++i) words.push_back(i % 2 ? "caught" : "cot");
  words.push_back("ballet");
  std::vector<std::string> said = SpeakAll(words, "en-gb-x-rp");
  ASSERT_EQ(said.size(), words.size());
  for (size_t i = 0; i + 1 < words.size(); ++i)
    EXPECT_EQ(FromRp(said[i]), i % 2 ? "K AO1 T" : "K OH1 T") << i;
  // adults and weekends by their listed stems; undertakings is made from its spelling.
  EXPECT_EQ(
      ListedWords({"adults", "ballet", "frobnicate", "undertakings", "weekends"}, "en-gb-x-rp"),
      (std::set<std::string>{"adults", "ballet", "weekends"}));
  EXPECT_THROW(SpeakAll({"cot"}, "en; rm"), std::invalid_argument);
  EXPECT_THROW(SpeakAll({"two\nwords"}, "en-gb-x-rp"), std::invalid_argument);
}

// Rhymes of British speech, and American rhymes that are none in it.
TEST(British, CommittedListsPlaceWordsAsBritishSpeechRhymes) {
  const Placement cases[] = {
      {"law", "more", "Ob.1"},
      {"caught", "court", "Ob.1"},
      {"sauce", "source", "Ob.1"},
      {"short", "caught", "Ob.1"},
      {"job", "rob", "Ob.1"},
      {"hot", "not", "Ob.1"},
      {"father", "farther", "Ah.2"},
      {"car", "star", "Ah.1"},
      {"bath", "path", "Ah.1"},
      {"dance", "chance", "Ah.1"},
      {"here", "year", "E.1"},
      {"here", "idea", "E.1"},
      {"me", "see", "E.1"},
      {"there", "air", "Eh.1"},
      {"nurse", "worse", "Ur.1"},
      {"hurry", "worry", "Up.2"},
      {"marry", "carry", "At.2"},
      {"merry", "very", "Eh.2"},
      {"good", "could", "Oo.1"},
      {"fire", "desire", "I.2"},
      {"hour", "power", "Ow.2"},
      {"cot", "caught", ""},
      {"marry", "merry", ""},
      {"bath", "math", ""},
      {"father", "bother", ""},
      {"hurry", "furry", ""},
      {"law", "low", ""},
      {"the", "huh", ""},
      {"one", "gone", ""},
  };
  ExpectPlacements(ReadListGroups(kBritish), cases);
}
