// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

// British speech: the voice's mnemonics in the dictionary's notation, the stress cross-check,
// espeak-ng run in batches, and where the committed British lists put words.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "British.h"
#include "BritishBath.h"
#include "BritishSpelling.h"
#include "EspeakRun.h"
#include "Pages.h"
#include "Placements.h"
#include "Report.h"
#include "Sources.h"

using namespace RhymeLists;

namespace {

// The build supplies PAGE_BRITISH_DIR. The placement test at the end reads this folder; the other
// tests work on the small tables in this file.
const std::filesystem::path kBritish = PAGE_BRITISH_DIR;

// The closed set of long a words for these tests. Words made of them count too, so footpath gets
// its long a through path, while rant and plastic are in no way covered and must keep AE.
const std::set<std::string> kBath = {"bath", "class", "dance", "pass", "path", "plant", "nasty"};
// Mostly the other halves of compounds: foot for footpath, room for classroom, out for outclass,
// self for oneself. Age and gym are here to tempt the rule into splitting passage and gymnast,
// which must keep the short a.
const std::set<std::string> kWordList = {"foot", "room", "age", "gym", "nasty", "out", "self"};
const std::map<std::string, std::string> kNoCorrections;
const std::map<std::string, std::string> kNoRespellings;
// Rules with no corrections and no respellings, so that a result in the phones test comes from the
// spelling, the bath set and the American reading alone. The settling test builds its own set
// because it needs corrections.
const BritishSources kRules{kNoCorrections, kBath, kWordList, kNoWords, kNoRespellings, kNoWords};

}  // namespace

// Underscores and spaces part the mnemonics. A leading ' gives the vowel stress 1, a leading comma
// 2, and no mark 0. A digit at the end belongs to the mnemonic and is no stress: I2 in the row for
// AE1 V AH0 R IH0 JH becomes IH0. One mnemonic may give two phones, as aI@ gives AY1 AH0.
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
  // An unknown mnemonic must throw, not vanish from the result, or a word would be placed by a
  // pronunciation with a sound missing. The empty string in the table is different: it gives an
  // empty result.
  EXPECT_THROW(FromRp("k_'Q_t"), std::runtime_error);
}

// The place of the main stress is compared from the end, since the two accents may differ in
// syllables. Opera is stressed on the third syllable from the end here and on the second in the
// dictionary, and still agrees, as the extra AH0 before R is allowed for. Comfortable has its
// stress third from the end against fourth, and does not. One matching reading is enough, as for
// record, but a dictionary reading without any stress, DH AH0, matches nothing.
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

// Nine words go in and each meets one rule: cot agrees in stress, ballet is disputed but listed,
// hereby is disputed and not listed, the and hmm have no stress to compare, and one, ones, oneself
// and uh fall under corrections. The counts at the end, 1, 1, 1, 4 and 2, add up to those nine.
TEST(British, EachWordIsSettledByItsRule) {
  std::map<std::string, std::vector<std::string>> dictionary = {
      {"cot", {"K AA1 T"}}, {"ballet", {"B AE0 L EY1"}}, {"hereby", {"HH IH0 R B AY1"}},
      {"the", {"DH AH0"}},  {"one", {"W AH1 N"}},        {"hmm", {"HH M1"}},
  };
  std::map<std::string, std::string> said = {
      {"cot", "k_'0_t"}, {"ballet", "b_'a_l_eI"}, {"hereby", "h_'i@3_b_aI"},
      {"the", "D_'@2"},  {"one", "w_'0_n"},       {"hmm", "h_m"},
  };
  // Ones and oneself have no correction of their own; they test that the one given for one reaches
  // them. Uh tests a correction that removes a word.
  dictionary["ones"] = {"W AH1 N Z"};
  dictionary["oneself"] = {"W AH2 N S EH1 L F"};
  dictionary["uh"] = {"AH1"};
  said["ones"] = "w_'0_n_z";
  said["oneself"] = "w_0_n_s_'E_l_f";
  said["uh"] = "'V";
  std::vector<std::string> asked;
  // A dash in place of phones drops the word: uh is missing from b.phones and from b.leftOutWords,
  // yet counts as corrected.
  const std::map<std::string, std::string> corrections = {{"one", "W AH1 N"}, {"uh", "-"}};
  BritishWords b =
      SettleBritish(dictionary, said,
                    [&](const std::vector<std::string>& words) {
                      // Records the question so that the test can check it. The answer names cot
                      // as well, which was not asked about; cot still counts as agreed and
                      // b.listed stays 1.
                      asked = words;
                      return std::set<std::string>{"ballet", "cot"};
                    },
                    {corrections, kBath, kWordList, kNoWords, kNoRespellings, kNoWords});
  // One's correction reaches the words that hold it, keeping their own stress.
  EXPECT_EQ(b.phones, (std::map<std::string, std::string>{{"ballet", "B AE1 L EY0"},
                                                          {"cot", "K OH1 T"},
                                                          {"one", "W AH1 N"},
                                                          {"ones", "W AH1 N Z"},
                                                          {"oneself", "W AH0 N S EH1 L F"}}));
  // Cot is absent because its stress agrees, and the corrected and unstressed words because their
  // rules need no list. The order is alphabetical, like that of the dictionary map.
  EXPECT_EQ(asked, (std::vector<std::string>{"ballet", "hereby"}));  // only the disputed
  EXPECT_EQ(b.leftOutWords, std::vector<std::string>{"hereby"});
  // A new rule, or a word added above, changes these totals. The order is agreed, listed, left
  // out, corrected, unstressed.
  EXPECT_EQ(std::vector<size_t>({b.agreed, b.listed, b.leftOut, b.corrected, b.unstressed}),
            std::vector<size_t>({1, 1, 1, 4, 2}));
}

// What the voice says, put right by the spelling of the word and the dictionary's stress.
TEST(British, PhonesFollowTheWordsClassesNotTheVoicesSpellingRules) {
  // The voice's mnemonics give the sounds, and the American phones show where the voice is to be
  // overruled. For saboteur U@ alone would become AO1, but the result is ER1. For fifteen the
  // voice stresses the first syllable and the dictionary the last, so the last takes 1 and the
  // first drops to 2. Coffee ends in -ee too, but the dictionary leaves it unstressed, so its
  // stress stays put.
  struct Case {
    const char* word;
    const char* mnemonics;
    const char* american;
    const char* phones;
  } cases[] = {
      // The long a only for the closed set and the words made of its words.
      {"plant", "p_l_'aa_n_t", "P L AE1 N T", "P L AA1 N T"},
      {"dancing", "d_'aa_n_s_I_N", "D AE1 N S IH0 NG", "D AA1 N S IH0 NG"},
      {"nastier", "n_'aa_s_t_I_@", "N AE1 S T IY0 ER0", "N AA1 S T IH0 AH0"},
      {"footpath", "f_'U_t_p_aa_T", "F UH1 T P AE2 TH", "F UH1 T P AA0 TH"},
      {"classroom", "k_l_'aa_s_r_u:_m", "K L AE1 S R UW2 M", "K L AA1 S R UW0 M"},
      {"outclass", "aU_t_k_l_'a_s", "AW2 T K L AE1 S", "AW0 T K L AA1 S"},  // a prefix ahead
      {"rant", "r_'aa_n_t", "R AE1 N T", "R AE1 N T"},
      {"plastic", "p_l_'aa_s_t_I_k", "P L AE1 S T IH0 K", "P L AE1 S T IH0 K"},
      {"passage", "p_'aa_s_I2_dZ", "P AE1 S IH0 JH", "P AE1 S IH0 JH"},  // age: too short
      {"gymnast", "dZ_'I_m_n_aa_s_t", "JH IH1 M N AE2 S T", "JH IH1 M N AE0 S T"},
      // happY before an -s is not the weak vowel of -is.
      {"movies", "m_'u:_v_I_z", "M UW1 V IY0 Z", "M UW1 V IY0 Z"},
      {"bellies", "b_'E_l_I2_z", "B EH1 L IY0 Z", "B EH1 L IY0 Z"},
      {"lettuce", "l_'E_t_I_s", "L EH1 T AH0 S", "L EH1 T IH0 S"},
      // French -eur as in fur; -ee and -teen stressed last where the dictionary does.
      {"saboteur", "s_,a_b_@_t_'U@", "S AE2 B AH0 T ER1", "S AE2 B AH0 T ER1"},
      {"entrepreneurs", "0_n_t_r_@_n_j_'U@_z", "AA2 N T R AH0 N ER1 Z", "OH0 N T R AH0 N ER1 Z"},
      {"fifteen", "f_'I_f_t_i:_n", "F IH0 F T IY1 N", "F IH2 F T IY1 N"},
      {"escapees", "E_s_k_'a_p_i:_z", "IH0 S K EY2 P IY1 Z", "EH0 S K AE2 P IY1 Z"},
      {"coffee", "k_'0_f_i", "K AA1 F IY0", "K OH1 F IY0"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(BritishPhones(c.word, c.mnemonics, c.american, kRules), c.phones) << c.word;
  // Nastiness is found through nasty although the y has turned into i before the ending.
  EXPECT_TRUE(HasLongA("nastiness", kBath, kWordList));
}

TEST(British, WordsTakeTheBritishWordListsSpelling) {
  // Cheque and check are both here on purpose: check is a British word as it stands, so it must
  // map to itself and not to cheque.
  const std::set<std::string> british = {"colour",  "centre",   "centred",  "defence", "grey",
                                         "pyjamas", "sceptic",  "mould",    "anaemia", "cheque",
                                         "check",   "analyses", "manoeuvre"};
  const std::set<std::string> american = {"color", "center", "gray", "grey", "check"};
  // Pairs that no spelling pattern here yields. Pajama is given in the singular, and pajamas must
  // be reached from it.
  const std::map<std::string, std::string> irregular = {{"gray", "grey"}, {"pajama", "pyjama"}};
  std::map<std::string, std::string> spelt =
      BritishSpellings({"color", "center", "centered", "defense", "gray", "pajamas", "skeptic",
                        "mold", "anemia", "check", "analyzes", "maneuver", "gotten"},
                       british, american, irregular);
  // Twelve of the thirteen words come back. Gotten is missing because the British set holds
  // neither it nor another spelling of it; a word without a British spelling gets no entry, not an
  // empty one.
  EXPECT_EQ(spelt, (std::map<std::string, std::string>{{"analyzes", "analyses"},
                                                       {"anemia", "anaemia"},
                                                       {"center", "centre"},
                                                       {"centered", "centred"},
                                                       {"check", "check"},
                                                       {"color", "colour"},
                                                       {"defense", "defence"},
                                                       {"gray", "grey"},
                                                       {"maneuver", "manoeuvre"},
                                                       {"mold", "mould"},
                                                       {"pajamas", "pyjamas"},
                                                       {"skeptic", "sceptic"}}));
}

// The parts are rhyme parts without stress digits. Sharing a code is not rhyming: AO and OH T both
// give Ob, so cot and caught stand on the same list, while the last test requires that they share
// no group.
TEST(British, VowelCodesForEveryBritishVowel) {
  struct Case {
    const char* part;
    const char* code;
  } cases[] = {{"AO", "Ob"}, {"OH T", "Ob"}, {"AA TH", "Ah"},   {"AE TH", "At"},  {"IA", "E"},
               {"EA", "Eh"}, {"UH K", "Oo"}, {"AH R IY", "Up"}, {"ER R IY", "Ur"}};
  for (const Case& c : cases) EXPECT_EQ(BritishVowelCode(c.part), c.code) << c.part;
  // Here an unknown vowel is an invalid_argument, where FromRp throws a runtime_error.
  EXPECT_THROW(BritishVowelCode("Q"), std::invalid_argument);
}

TEST(Espeak, ManyWordsKeepTheirOrderAcrossRuns) {
  if (std::string missing = EspeakMissing(); !missing.empty()) GTEST_SKIP() << missing;
  std::vector<std::string> words;
  // Cot at even places and caught at odd ones, so an answer that slips by one place shows at once.
  for (int i = 0; i < 40; ++i) words.push_back(i % 2 ? "caught" : "cot");
  words.push_back("ballet");
  std::vector<std::string> said = SpeakAll(words, "en-gb-x-rp");
  // An ASSERT, because the loop below indexes said by the places of words. The loop stops before
  // the last word, ballet, which breaks the pattern.
  ASSERT_EQ(said.size(), words.size());
  for (size_t i = 0; i + 1 < words.size(); ++i)
    EXPECT_EQ(FromRp(said[i]), i % 2 ? "K AO1 T" : "K OH1 T") << i;
  // adults and weekends by their listed stems; undertakings is made from its spelling.
  EXPECT_EQ(
      ListedWords({"adults", "ballet", "frobnicate", "undertakings", "weekends"}, "en-gb-x-rp"),
      (std::set<std::string>{"adults", "ballet", "weekends"}));
  // A voice name with other characters in it and a word that spans two lines are refused with an
  // exception, not passed on to be spoken.
  EXPECT_THROW(SpeakAll({"cot"}, "en; rm"), std::invalid_argument);
  EXPECT_THROW(SpeakAll({"two\nwords"}, "en-gb-x-rp"), std::invalid_argument);
}

// Rhymes of British speech, and American rhymes that are none in it.
TEST(British, CommittedListsPlaceWordsAsBritishSpeechRhymes) {
  // Each row has two words and the list where they rhyme. The digit after the dot counts syllables
  // from the stressed vowel on, so fire, F AY1 AH0, is on I.2. Rows with an empty list are pairs
  // that must not rhyme. Colour stands with duller but color does not, since the British lists use
  // the British spelling.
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
      {"plant", "grant", "Ah.1"},
      {"advance", "glance", "Ah.1"},
      {"aunt", "plant", "Ah.1"},
      {"plastic", "fantastic", "At.2"},
      {"rant", "pant", "At.1"},
      {"than", "man", "At.1"},
      {"colour", "duller", "Up.2"},
      {"centre", "enter", "Eh.2"},
      {"ones", "runs", "Up.1"},
      {"fifteen", "mean", "E.1"},
      {"escapee", "agree", "E.1"},
      {"entrepreneur", "fur", "Ur.1"},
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
      {"rant", "plant", ""},
      {"pant", "aunt", ""},
      {"class", "crass", ""},
      {"advance", "romance", ""},
      {"movies", "movers", ""},
      {"copies", "choppers", ""},
      {"summers", "dummies", ""},
      {"ones", "bronze", ""},
      {"one", "than", ""},
      {"does", "ours", ""},
      {"trustee", "rusty", ""},
      {"escapee", "happy", ""},
      {"entrepreneur", "for", ""},
      {"color", "duller", ""},
  };
  ExpectPlacements(ReadListGroups(kBritish), cases);
}
