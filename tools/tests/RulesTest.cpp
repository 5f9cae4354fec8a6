// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

// The rhyme rules and the page building on small inline fixtures.
#include "Agreement.h"
#include "Pages.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace RhymeLists;

namespace {

// An empty optional turns into the text "(none)", so a pronunciation without a rhyme shows up as a
// readable mismatch against a real part instead of being dereferenced.
std::string PartOf(std::string_view phones) {
  auto r = RhymeOf(phones);
  return r ? r->part : "(none)";
}

// The page code of a pronunciation whose part needs no spelling decision, or whose family
// spells as given.
std::string CodeOf(std::string_view phones, bool spellsO = false) {
  // RhymeOf's optional is dereferenced unchecked, so callers pass only pronunciations that have a
  // primary stress and at most two syllables after it. The flag changes the answer for AA parts,
  // which give Ah or Ob by it.
  return std::string(VowelCode(RhymeOf(phones)->part, spellsO));
}

// The order of a word's pronunciations is kept and matters: the page tests below rely on the first
// one deciding which groups the word may head. A word listed twice keeps its last row, and noHead
// is left for the test to fill.
Lexicon MakeLexicon(
    std::initializer_list<std::tuple<std::string, long long, std::vector<std::string>>> words) {
  Lexicon lex;
  for (const auto& [w, n, prons] : words) {
    lex.count[w] = n;
    lex.phones[w] = prons;
  }
  return lex;
}

// The reference points into the caller's vector, which must outlive it. A missing page throws, so
// a wrong name in a test fails with that name instead of reading past the end.
const Page& PageNamed(const std::vector<Page>& pages, std::string_view name) {
  for (const Page& p : pages)
    if (PageName(p) == name) return p;
  throw std::runtime_error("no page " + std::string(name));
}

// Only the first p.kept groups count as on the page. The budget test below shows Render stopping
// at the same number.
std::vector<std::vector<std::string>> KeptWords(const Page& p) {
  std::vector<std::vector<std::string>> out;
  for (size_t i = 0; i < p.kept; ++i) out.push_back(p.groups[i].words);
  return out;
}

}  // namespace

TEST(Rules, BeforeRTheDictionarysVariantsAreOneSound) {
  struct Case {
    std::vector<const char*> phones;
    const char* code;
  } cases[] = {
      {{"HH IY1 R", "N IH1 R", "F IH1 R", "Y IH1 R"}, "E"},  // here near fear year
      {{"M AO1 R", "D OW1 R", "W AO1 R"}, "O"},              // more door war
      {{"S T AO1 R IY0", "G L OW1 R IY0"}, "O"},  // story, glory as some entries write it
      {{"P UW1 R", "SH UH1 R", "T UH1 R", "P Y UW1 R", "P Y UH1 R"}, "Oo"},  // poor sure tour pure
  };
  for (const Case& c : cases) {
    for (const char* p : c.phones) {
      EXPECT_EQ(CodeOf(p), c.code) << p;
      // Matching codes are not enough: two families can share a page and still not rhyme, so each
      // part is also compared with the row's first.
      EXPECT_EQ(PartOf(p), PartOf(c.phones[0])) << p;  // all of one row rhyme
    }
  }
  // The merging before R also holds when more syllables follow: IH and IY agree in a double rhyme
  // here, and OW and AO in a triple one on the next line.
  EXPECT_EQ(PartOf("HH IH1 R IH0 NG"), PartOf("F IY1 R IH0 NG"));  // hearing fearing
  EXPECT_EQ(PartOf("G L OW1 R IY0 AH0 S"), PartOf("G L AO1 R IY0 AH0 S"));
}

TEST(Rules, VowelsAwayFromRKeepTheirOwnSound) {
  struct Case {
    const char* phones;
    const char* code;
  } cases[] = {
      {"D EY1", "A"},
      {"K AE1 T", "At"},
      {"B IY1", "E"},
      {"B EH1 D", "Eh"},
      {"AY1", "I"},
      {"HH IH1 T", "It"},
      {"G OW1", "O"},
      {"G UH1 D", "Oo"},
      {"N AW1", "Ow"},
      {"B OY1", "Oy"},
      {"Y UW1", "U"},
      {"AH1 P", "Up"},
      {"HH ER1", "Ur"},
      {"L AO1", "Ob"},
      {"TH AO1 T", "Ob"},
      {"D AO1 G", "Ob"},
      // R after other vowels changes nothing
      {"K EH1 R", "Eh"},
      {"M EH1 R IY0", "Eh"},
      {"HH IH1 T ER0", "It"},
  };
  for (const Case& c : cases) EXPECT_EQ(CodeOf(c.phones), c.code) << c.phones;
  // AA, also before R, waits for its family's spelling
  for (const char* p : {"K AA1 R", "HH AA1 R T", "F AA1 DH ER0", "JH AA1 B"}) {
    // An AA part has no page of its own until its family's spelling is weighed, so the same
    // pronunciation must answer Ah or Ob purely by the flag.
    EXPECT_TRUE(NeedsSpelling(PartOf(p))) << p;
    EXPECT_EQ(CodeOf(p, false), "Ah");
    EXPECT_EQ(CodeOf(p, true), "Ob");
  }
  // AO shares the Ob page with o-spelled AA families but goes there by its sound alone, so it must
  // not be sent through the spelling decision.
  EXPECT_FALSE(NeedsSpelling(PartOf("L AO1")));
}

TEST(Rules, RhymeTypeCountsSyllablesAfterTheLastPrimaryStress) {
  struct Case {
    const char* phones;
    // The type is one plus the vowels after the last primary stress: T EH1 N D ER0 L IY0 has ER
    // and IY after EH, hence 3. The part runs from the stressed vowel to the end without stress
    // digits, and a weak IH in the tail is written AH.
    int type;  // 0: left out
    const char* part;
  } cases[] = {
      {"D EY1", 1, "EY"},                              // day
      {"AH0 W EY1", 1, "EY"},                          // away
      {"EH1 N D IH0 NG", 2, "EH N D AH NG"},           // ending
      {"T EH1 N D ER0 L IY0", 3, "EH N D ER L IY"},    // tenderly
      {"IH2 N V AH0 N T AO1 R IY0", 2, "AO R IY"},     // a secondary stress ahead is no stress
      {"AE1 N T AH0 L OW2 P", 3, "AE N T AH L OW P"},  // nor one behind
      {"EH1 N T R IY1", 1, "IY"},                      // two primaries: the last counts
      {"T EH1 N D ER0 L IY0 N AH0 S", 0, ""},          // three syllables after it
      {"DH AH0", 0, ""},                               // no primary stress at all
      {"EY2 B IY2 S IY2", 0, ""},
      {"", 0, ""},
  };
  for (const Case& c : cases) {
    auto r = RhymeOf(c.phones);
    // A row of type 0 expects no result at all, so it must leave the loop before the checks that
    // dereference r.
    if (c.type == 0) {
      EXPECT_FALSE(r) << c.phones;
      continue;
    }
    ASSERT_TRUE(r) << c.phones;
    EXPECT_EQ(static_cast<int>(r->type), c.type) << c.phones;
    EXPECT_EQ(r->part, c.part) << c.phones;
  }
}

TEST(Rules, WeakVowelsOfTheTailAreOneSoundButTheStressedVowelIsNot) {
  EXPECT_EQ(PartOf("S AE1 V AH0 JH"), PartOf("R AE1 V IH0 JH"));        // savage ravage
  EXPECT_EQ(PartOf("AA1 N AH0 S T"), PartOf("D IH0 S AA1 N IH0 S T"));  // honest dishonest
  EXPECT_EQ(PartOf("D EH1 N IH0 S T R IY0"), PartOf("D EH1 N AH0 S T R IY0"));
  // Inside the tail even IY0 counts as the weak vowel when a consonant follows, so T IY0 F matches
  // T AH0 F. The next line sets the limit: at the very end of a word IY and AH stay apart.
  EXPECT_EQ(PartOf("B Y UW1 T AH0 F AH0 L"), PartOf("D UW1 T IY0 F AH0 L"));  // beautiful dutiful
  EXPECT_NE(PartOf("HH AE1 P IY0"), PartOf("HH AE1 P AH0"));                  // happy, not hapa
  EXPECT_NE(PartOf("B IH1 T"), PartOf("B AH1 T"));                            // bit but
  EXPECT_NE(PartOf("S AE1 V AH0 JH"), PartOf("S AE1 V AH0 N"));  // consonants still count
}

TEST(Rules, TheDictionarysTwoSyllableFireHourAndHigherRhymeAsDoubles) {
  auto fire = RhymeOf("F AY1 ER0"), higher = RhymeOf("HH AY1 ER0"), hour = RhymeOf("AW1 ER0");
  // Each of the three is dereferenced below, so the test has to stop here if one has no rhyme.
  ASSERT_TRUE(fire && higher && hour);
  // ER0 counts as a syllable of its own after AY1, which makes the type Double; the page still
  // follows the stressed vowel, not the ER.
  EXPECT_EQ(fire->type, Type::Double);
  EXPECT_EQ(fire->part, higher->part);
  EXPECT_EQ(VowelCode(fire->part), "I");
  EXPECT_EQ(hour->type, Type::Double);
  EXPECT_EQ(VowelCode(hour->part), "Ow");
}

TEST(Rules, FindsTheLettersOfTheStressedVowel) {
  struct Case {
    const char* word;
    // How many vowels stand ahead of the stressed one. For "impossible" it is 1: the i is passed
    // over and the o is read. For "karate" 1 passes the first a and finds another a.
    int before;
    bool o;
  } cases[] = {
      {"job", 0, true},       {"father", 0, false},     {"bottle", 0, true},
      {"knowledge", 0, true}, {"impossible", 1, true},  {"economy", 1, true},
      {"tomorrow", 1, true},  {"beyond", 1, true},      {"quality", 0, false},
      {"watch", 0, false},    {"spa", 0, false},        {"karate", 1, false},
      {"yacht", 0, false},    {"xylophonist", 9, true},  // fewer vowel letters than syllables
  };
  for (const Case& c : cases) EXPECT_EQ(SpellsWithO(c.word, c.before), c.o) << c.word;

  // A vowel pair the word has syllables to spare for is two vowels (cu-ri-os-i-ty).
  struct Hiatus {
    const char* word;
    // The syllable count tells whether adjacent vowel letters are one sound or two. "curiosity"
    // has the runs u, io, i, y, four for five syllables, so io is split and the third vowel is o.
    // "nation" has a and io for two syllables, so nothing is split and the first vowel is a.
    int before, syllables;
    bool o;
  } hiatus[] = {
      {"curiosity", 2, 5, true}, {"geology", 1, 4, true},    {"religiosity", 3, 6, true},
      {"nation", 0, 2, false},   {"carnation", 1, 3, false}, {"fashionable", 0, 4, false},
  };
  for (const Hiatus& c : hiatus)
    EXPECT_EQ(SpellsWithO(c.word, c.before, c.syllables), c.o) << c.word;
}

TEST(Parsing, DictionaryTrapsAreUndoneOrLeftForTheWordFilter) {
  const char* text =
      "/** @type {{ [word: string]: string }} */\n"
      "export const dictionary = {\n"
      "  \"'bout\": \"B AW1 T\",\n"
      "  \"a.'s\": \"EY1 Z\",\n"
      "  \"job\": \"JH AA1 B\",\n"
      "  \"job(2)\": \"JH OW1 B\",\n"
      "  \"aalborg\": \"AO1 L B AO0 R G # place, danish\",\r\n"
      "  \"she's\": \"SH IY1 Z\"\n"
      "}\n";
  std::vector<Entry> e = ParseDictionary(text);
  // The parser keeps odd entries such as "a.'s", so they are counted here; rejecting them is left
  // to a later filter.
  ASSERT_EQ(e.size(), 6u);
  EXPECT_EQ(e[0].word, "'bout");
  EXPECT_EQ(e[2].word, "job");
  // The "(2)" mark is stripped, so a variant becomes a second entry under the same word, in file
  // order. Entries therefore cannot be assumed unique by word.
  EXPECT_EQ(e[3].word, "job");
  EXPECT_EQ(e[3].phones, "JH OW1 B");
  // The remark after # goes together with the space before it, and the CRLF ending of that line
  // leaves no trace in the phones.
  EXPECT_EQ(e[4].phones, "AO1 L B AO0 R G");
  EXPECT_EQ(e[5].word, "she's");
  // A dictionary without entries is an error, not an empty result, and so is a line that opens a
  // quote and never completes an entry.
  EXPECT_THROW(ParseDictionary("export const dictionary = {\n}\n"), std::runtime_error);
  EXPECT_THROW(ParseDictionary("  \"broken\n"), std::runtime_error);
}

TEST(Parsing, FrequenciesKeepTheirCase) {
  auto f = ParseFrequencies(
      "[\n  {\n    \"word\": \"you\",\n    \"count\": 2134713\n  },\n"
      "  {\"word\": \"God\", \"count\": 22000}\n]\n");
  EXPECT_EQ(f.size(), 2u);
  EXPECT_EQ(f["you"], 2134713);
  // Looked up with count because operator[] would insert the missing key.
  EXPECT_EQ(f.count("god"), 0u);
  // An empty array is valid input, while empty text, the first of the bad cases below, is not.
  EXPECT_TRUE(ParseFrequencies(" [ ] ").empty());
  // In order: no text, no count, a count that is no number, an escaped quote inside a word, and an
  // array that is never closed.
  for (const char* bad :
       {"", "[{\"word\": \"a\"}]", "[{\"word\": \"a\", \"count\": x}]",
        "[{\"word\": \"a\\\"b\", \"count\": 1}]", "[{\"word\": \"a\", \"count\": 1}"})
    EXPECT_THROW(ParseFrequencies(bad), std::runtime_error) << bad;
}

TEST(Parsing, BlockListSkipsRemarksAndBlankLines) {
  // A remark may also follow a word, and it goes with the spaces ahead of it and the CR; blank
  // lines must not add an empty word to the set.
  EXPECT_EQ(ParseBlockList("# remark\n\nfoo  # why\r\nbar\n"),
            (std::set<std::string>{"bar", "foo"}));
}

TEST(Pages, AnAaFamilyGoesWholeWhereMostOfItsUseSpellsTheVowel) {
  Lexicon lex = MakeLexicon({
      {"job", 50, {"JH AA1 B"}},
      {"swab", 40, {"S W AA1 B"}},
      {"rob", 20, {"R AA1 B"}},  // 70 o of 110
      {"calm", 80, {"K AA1 M"}},
      {"bomb", 60, {"B AA1 M"}},
      {"prom", 30, {"P R AA1 M"}},  // 90 o of 170
      {"balm", 10, {"B AA1 M"}},
      {"spa", 9, {"S P AA1"}},
      {"bra", 8, {"B R AA1"}},
  });
  std::vector<Page> p = BuildPages(lex);
  // The o spellings job and rob carry 70 of the family's 110 uses, more than half, so swab goes
  // along to Ob despite its a.
  EXPECT_EQ(KeptWords(PageNamed(p, "Ob.1")),
            (std::vector<std::vector<std::string>>{{"job", "swab", "rob"}}));
  // With balm the family's uses come to 180, of which bomb and prom give 90: exactly half, and
  // that is not enough for Ob. spa and bra have no o at all, and their group comes second because
  // its head is rarer than calm.
  EXPECT_EQ(
      KeptWords(PageNamed(p, "Ah.1")),
      (std::vector<std::vector<std::string>>{{"calm", "bomb", "prom", "balm"}, {"spa", "bra"}}));
}

TEST(Pages, EachKeptPronunciationPlacesTheWordAndLoneWordsAreDropped) {
  Lexicon lex = MakeLexicon({
      {"permit", 10, {"P ER0 M IH1 T", "P ER1 M IH2 T"}},
      {"sit", 20, {"S IH1 T"}},
      {"hermit", 5, {"HH ER1 M IH0 T"}},
      {"record", 30, {"R AH0 K AO1 R D", "R EH1 K ER0 D", "R IH0 K AO1 R D"}},
      {"board", 40, {"B AO1 R D"}},
      {"checkered", 2, {"CH EH1 K ER0 D"}},
      {"orange", 50, {"AO1 R AH0 N JH"}},
  });
  std::vector<Page> p = BuildPages(lex);
  using Words = std::vector<std::vector<std::string>>;
  // permit stands on two pages, here by its first pronunciation and on Ur.2 by its second. sit
  // leads because 20 uses beat 10.
  EXPECT_EQ(KeptWords(PageNamed(p, "It.1")), (Words{{"sit", "permit"}}));
  // permit is commoner than hermit, 10 to 5, but is here only by its second pronunciation, so
  // hermit leads.
  EXPECT_EQ(KeptWords(PageNamed(p, "Ur.2")), (Words{{"hermit", "permit"}}));  // headed by a first
  // record reaches this family by its first and third pronunciations and must still be listed
  // once.
  EXPECT_EQ(KeptWords(PageNamed(p, "O.1")),
            (Words{{"board", "record"}}));  // two entries, one family
  // The same rule against larger odds: checkered with 2 uses leads record with 30, whose EH1
  // reading is its second.
  EXPECT_EQ(KeptWords(PageNamed(p, "Eh.2")), (Words{{"checkered", "record"}}));
  // No other word shares orange's part, and a group needs at least two words, so no page may show
  // it.
  for (const Page& each : p)
    for (const auto& g : KeptWords(each)) EXPECT_EQ(std::count(g.begin(), g.end(), "orange"), 0);
}

TEST(Pages, TheSameMembersTwiceInOnePageAreOneGroup) {
  Lexicon lex = MakeLexicon({
      {"often", 9, {"AO1 F AH0 N", "AO1 F T AH0 N"}},
      {"soften", 3, {"S AO1 F T AH0 N", "S AO1 F AH0 N"}},  // each heads one of them
  });
  std::vector<Page> p = BuildPages(lex);
  const Page& ob2 = PageNamed(p, "Ob.2");
  // The two families have different heads but the same members, so heads must not matter when
  // duplicates are joined. This stops the test before groups[0] is read from an empty vector.
  ASSERT_EQ(ob2.groups.size(), 1u);
  // The joined group remembers both parts, so it can still be traced to each family it came from.
  EXPECT_EQ(ob2.groups[0].parts, (std::vector<std::string>{"AO F AH N", "AO F T AH N"}));
}

TEST(Pages, CommonestFirstAndFilledInThatOrderUpToTheBudget) {
  // Groups follow the count of their heads, 100, 80, 70 and 60, and words within a group follow
  // their own counts. With bush and push both at 60, the alphabet puts bush first and makes it the
  // head.
  Lexicon lex = MakeLexicon({
      {"could", 90, {"K UH1 D"}},
      {"good", 100, {"G UH1 D"}},
      {"would", 95, {"W UH1 D"}},
      {"book", 50, {"B UH1 K"}},
      {"look", 80, {"L UH1 K"}},
      {"full", 70, {"F UH1 L"}},
      {"pull", 10, {"P UH1 L"}},
      {"push", 60, {"P UH1 SH"}},
      {"bush", 60, {"B UH1 SH"}},  // ties go by spelling
  });
  const char* want =
      "(ood)  Single rhymes\r\n\r\n"
      "GOOD: would, could\r\n"
      "LOOK: book\r\n"
      "FULL: pull\r\n"
      "BUSH: push\r\n";
  EXPECT_EQ(Render(PageNamed(BuildPages(lex), "Oo.1")), want);

  // A budget that ends inside the third line keeps two lines, although the fourth would fit.
  size_t budget = std::string(want).find("FULL") + 5;
  std::vector<Page> p = BuildPages(lex, budget);
  const Page& cut = PageNamed(p, "Oo.1");
  EXPECT_EQ(cut.kept, 2u);
  EXPECT_EQ(Render(cut), std::string(want).substr(0, std::string(want).find("FULL")));
  EXPECT_EQ(Heading("Ob", Type::Triple), "(ob)  Triple rhymes\r\n\r\n");
}

TEST(Rules, ATrueRhymeNeedsAnotherSoundAheadOfThePart) {
  struct Case {
    // An onset that closes the other one counts as the same sound: P R ends S P R, so spray and
    // pray do not truly rhyme, whereas D and W do differ.
    const char *a, *onsetA, *b, *onsetB;
    // An empty onset differs from a filled one, as in eye and high, unless one word is the other
    // with a prefix. That is why the spellings are passed too: unable is able with un- and fails,
    // while soften merely ends in the letters of often and passes.
    bool rhyme;
  } cases[] = {
      {"day", "D", "away", "W", true},
      {"pray", "P R", "day", "D", true},
      {"eye", "", "high", "HH", true},
      {"welcome", "W", "unwelcome", "N W", false},
      {"patient", "P", "impatient", "P", false},
      {"stay", "S T", "stay", "S T", false},
      {"bee", "B", "be", "B", false},
      {"spray", "S P R", "pray", "P R", false},
      {"ray", "R", "tray", "T R", false},
      {"ice", "", "device", "V", true},
      {"able", "", "unable", "N", false},
      {"often", "", "soften", "S", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TrulyRhyme(c.a, c.onsetA, c.b, c.onsetB), c.rhyme) << c.a << " " << c.b;
}

TEST(Rules, AFamilyOfOneWordWithPrefixesHasNoTrueRhyme) {
  using Members = std::vector<std::pair<std::string, std::string>>;
  // The onsets S and N differ, so comparing those two words by sound alone would find a rhyme. The
  // family must fail because both are the same third word with a prefix.
  EXPECT_FALSE(
      HasTrueRhyme(Members{{"interested", ""}, {"disinterested", "S"}, {"uninterested", "N"}}));
  EXPECT_FALSE(HasTrueRhyme(Members{{"welcome", "W"}, {"unwelcome", "N W"}}));
  EXPECT_FALSE(
      HasTrueRhyme(Members{{"shadow", "SH"}, {"overshadow", "SH"}, {"foreshadow", "R SH"}}));
  // One pair that truly rhymes is enough for the whole family: come with K against W outweighs the
  // identical pair beside it.
  EXPECT_TRUE(HasTrueRhyme(Members{{"welcome", "W"}, {"unwelcome", "N W"}, {"come", "K"}}));
  EXPECT_FALSE(HasTrueRhyme(Members{{"day", "D"}}));
}

TEST(Rules, TheOnsetIsWhatCanBeginTheStressedSyllable) {
  struct Case {
    // The consonants ahead of the stressed vowel are cut to the longest run that can begin a
    // syllable: from N S T R the N goes back to the syllable before and S T R stays, and from K S
    // only S stays.
    const char* phones;
    const char* onset;
  } cases[] = {
      {"IH0 K S EH1 P SH AH0 N", "S"},     // exception: ex.cep.tion
      {"R IH0 S EH1 P SH AH0 N", "S"},     // reception
      {"D IH0 P AA1 R T M AH0 N T", "P"},  // department
      {"EH0 N V EH1 L AH0 P", "V"},        // envelop
      {"IH0 N S T R AH1 K T", "S T R"},    // instruct
      {"K AH0 M P L EY1 N", "P L"},        // complain
      {"S T R EY1", "S T R"},              // a word's own start is an onset
      {"IH0 N AE1 K SH AH0 N", "N"},       // inaction
      {"AH0 W EY1", "W"},
      {"AY1", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(RhymeOf(c.phones)->onset, c.onset) << c.phones;
}

TEST(Pages, AVulgarWordOrAHeteronymLeadsOnlyWhenNoOtherWordCan) {
  Lexicon lex = MakeLexicon({
      {"ass", 90, {"AE1 S"}},
      {"class", 50, {"K L AE1 S"}},
      {"glass", 40, {"G L AE1 S"}},
      {"live", 80, {"L AY1 V"}},
      {"five", 60, {"F AY1 V"}},
      {"crap", 70, {"K R AE1 P"}},
      {"trap", 60, {"T R AE1 P"}},
      {"dick", 9, {"D IH1 K"}},
      {"nick", 70, {"N IH1 K S", "N IH1 K"}},  // here only through a variant: dick must lead
  });
  // Words listed here keep their place in a group by count but give up the lead if another word
  // can take it.
  lex.noHead = {"ass", "live", "crap", "dick"};
  std::vector<Page> p = BuildPages(lex);
  using Words = std::vector<std::vector<std::string>>;
  // class leads with 50 although a barred word has 90, and that word still precedes glass with 40.
  // The groups are ordered by the chosen heads, 60 before 50, not by their commonest members.
  EXPECT_EQ(KeptWords(PageNamed(p, "At.1")), (Words{{"trap", "crap"}, {"class", "ass", "glass"}}));
  EXPECT_EQ(KeptWords(PageNamed(p, "I.1")), (Words{{"five", "live"}}));
  // Being present only through a later pronunciation bars a word from leading more strongly than
  // noHead does, so the barred word leads here despite 9 uses against 70. The other reading of
  // nick has no partner and makes no group.
  EXPECT_EQ(KeptWords(PageNamed(p, "It.1")), (Words{{"dick", "nick"}}));
}

TEST(Agreement, AnEntryTheSecondSourceHearsOtherwiseIsSettledByItsRule) {
  struct Case {
    const char* placing;
    // The word's known pronunciations, including the one being placed. If the heard one matches
    // another of these in its stressed vowel, the result is BothReadings, even when listed is
    // false; the digits of weaker stresses need not match, as EY0 against EY2 shows.
    std::vector<std::string> readings;
    const char* heard;
    // Decides the cases where no reading explains the difference: false gives Guessed, as for V
    // IH1 S K AW0 N T, and true gives Open, as for K AE2 B ER0 EY1.
    bool listed;
    Settled how;
  } cases[] = {
      {"L AE1 S T", {"L AE1 S T"}, "L AE1 S", true, Settled::Agrees},  // only a consonant
      {"K AO1 T", {"K AO1 T"}, "K AA1 T", true, Settled::Agrees},      // caught, cot
      {"F AY1 R", {"F AY1 R"}, "F AY1 ER0", true, Settled::WeakVowel},
      {"P AH0 V IH1 L Y AH0 N",
       {"P AH0 V IH1 L Y AH0 N"},
       "P AH0 V IH1 L IY0 AH0 N",
       true,
       Settled::WeakVowel},
      {"S ER0 V EY1",
       {"S ER0 V EY1", "S ER1 V EY2"},
       "S ER1 V EY0",
       true,
       Settled::BothReadings},  // the verb and the noun
      {"L AY1 V", {"L AY1 V", "L IH1 V"}, "L IH1 V", true, Settled::BothReadings},
      {"S AH0 N S K R IY1 N",
       {"S AH0 N S K R IY1 N", "S AH1 N S K R IY0 N"},
       "S AH1 N S K R IY0 N",
       false,
       Settled::BothReadings},  // a slip that a correction puts right
      {"AE2 N AH0 T EY1 T IH0 NG",
       {"AE2 N AH0 T EY1 T IH0 NG", "AE1 N AH0 T EY2 T IH0 NG"},
       "AE1 N AH0 T EY2 T IH0 NG",
       true,
       Settled::BothReadings},  // stressed further back
      {"V IH1 S K AW0 N T", {"V IH1 S K AW0 N T"}, "V AY1 K AW0 N T", false, Settled::Guessed},
      {"K AE2 B ER0 EY1", {"K AE2 B ER0 EY1"}, "K AE1 B ER0 R EY2", true, Settled::Open},
      {"K AE2 B ER0 EY1", {"K AE2 B ER0 EY1"}, "", true, Settled::Agrees},  // nothing heard
  };
  // Only the first two values of a Hearing are given here; the other two, which record a decision
  // already made, are tried separately below.
  for (const Case& c : cases)
    EXPECT_EQ(Settle(c.placing, c.readings, {c.heard, c.listed}), c.how) << c.placing;
  // The same pronunciation that came out Open in the table is settled once either of the last two
  // flags is set: the third value gives Corrected, the fourth Confirmed.
  Hearing corrected{"K AE1 B ER0 R EY2", true, true, false},
      kept{"K AE1 B ER0 R EY2", true, false, true};
  std::vector<std::string> cabaret{"K AE2 B ER0 EY1"};
  EXPECT_EQ(Settle(cabaret[0], cabaret, corrected), Settled::Corrected);
  EXPECT_EQ(Settle(cabaret[0], cabaret, kept), Settled::Confirmed);
}

TEST(Parsing, ARankingIsTheArraysWordsInOrder) {
  // The result keeps the array's order, since a word's position is its rank, and the text after
  // the closing bracket is ignored.
  EXPECT_EQ(ParseRanking("var words = ['the','of','in']\n\nexport {words}\n"),
            (std::vector<std::string>{"the", "of", "in"}));
  // A list cut off before its bracket closes must throw, so that a truncated file is not taken for
  // a short ranking.
  EXPECT_THROW(ParseRanking("var words = ['the','of"), std::runtime_error);
  EXPECT_THROW(ParseRanking("nothing"), std::runtime_error);
}
