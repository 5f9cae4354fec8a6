// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

// Choosing the words and the pronunciations that place them, on small inline fixtures.
#include <gtest/gtest.h>

#include "Inflections.h"
#include "SecondSource.h"
#include "Words.h"

using namespace RhymeLists;

// Runs one whole choice of words over a tiny dictionary, then takes the separate rules in turn:
// reduced forms, blocking, spelling keys, eSpeak mnemonics, inflections and names. Phones are
// strings in the dictionary's notation, where a vowel's digit is its stress: 1 primary, 2
// secondary, 0 none. The first test also leans on FromEspeak, since its hearer answers in
// converted mnemonics, so a fault there can show up in both places. The tests share no state and
// can run in any order.
TEST(Words, CaseBlindCountsOneSpellingAndOnlyConfirmedVariants) {
  // The text keeps the layout of dictionary lines, one quoted word and its phones to a line. A
  // suffix such as (2) marks a further pronunciation of the word before it, not a word of its own.
  std::vector<Entry> dict = ParseDictionary(
      "  \"day\": \"D EY1\",\n  \"day's\": \"D EY1 Z\",\n  \"a.m.\": \"EY2 EH1 M\",\n"
      "  \"god\": \"G AA1 D\",\n  \"s\": \"EH1 S\",\n  \"mph\": \"M AY1 L Z P ER0 AW1 ER0\",\n"
      "  \"smurf\": \"S M ER1 F\",\n  \"darn\": \"D AA1 R N\",\n  \"re\": \"R EY1\",\n"
      "  \"last\": \"L AE1 S T\",\n  \"last(2)\": \"L AE1 S\",\n"
      "  \"nice\": \"N AY1 S\",\n  \"nice(2)\": \"N IY1 S\",\n"
      "  \"either\": \"IY1 DH ER0\",\n  \"either(2)\": \"AY1 DH ER0\",\n"
      "  \"theater\": \"TH IY1 AH0 T ER0\",\n  \"theatre\": \"TH IY1 AH0 T ER0\",\n"
      "  \"actuate\": \"AE1 K CH UW2 EY1 T\",\n  \"scythe\": \"S IH1 TH\",\n"
      "  \"ems\": \"IY1 EH1 M EH1 S\",\n  \"baa\": \"B IY2 EY2 EY1\",\n  \"baa(2)\": \"B AA1\",\n"
      "  \"nevermore\": \"N EH1 V ER0 M AO2 R\",\n");
  // Counts are kept by the case in which a word was written, so God 7 and god 2 are separate here
  // and must be added up. A high count alone wins no place: re has the most, 99, and is still left
  // out.
  std::map<std::string, long long> freq = {
      {"day", 9},    {"day's", 9},  {"a.m.", 9},    {"God", 7},     {"god", 2},
      {"s", 9},      {"mph", 9},    {"darn", 3},    {"re", 99},     {"Last", 5},
      {"nice", 5},   {"either", 4}, {"theater", 6}, {"theatre", 2}, {"actuate", 1},
      {"scythe", 1}, {"Smurf", 1},  {"ems", 2},     {"baa", 1},     {"nevermore", 1}};
  // A word needs more than a place in this list. Here more has neither a count nor a dictionary
  // entry, and Smurf is listed and counted only with its capital; neither is chosen.
  std::set<std::string> list = {"day",     "day's",   "god",       "s",      "mph",
                                "darn",    "re",      "last",      "nice",   "either",
                                "theater", "theatre", "actuate",   "scythe", "Smurf",
                                "ems",     "baa",     "nevermore", "more"};
  std::map<std::string, std::string> corrections = {{"scythe", "S AY1 DH"}};
  std::vector<std::string> asked;
  // The hearer notes what it was asked and answers for five words only. The others, such as day
  // and god, must be chosen all the same: an answer that is missing does not drop a word.
  Hearer hear = [&](const std::vector<std::string>& words) {
    asked = words;
    std::map<std::string, std::string> heard = {
        {"last", FromEspeak("l'aast")},         {"nice", FromEspeak("n'aIs")},
        {"either", FromEspeak("'aID3")},  // the variant, confirmed
        {"actuate", FromEspeak("'aktSu:,eIt")}, {"nevermore", FromEspeak("n,Ev3m'o@")},
    };
    return heard;
  };
  // The braces fill the input by position: dictionary, counts, word list, blocked words,
  // corrections. Because darn is blocked, it stays out despite being counted, listed and in the
  // dictionary.
  Lexicon lex = ChooseWords({dict, freq, list, {"darn"}, corrections}, hear);
  std::vector<std::string> chosen;
  // The words are copied out before the checks below, because looking up a missing word with []
  // would add it to the map. The comparison is by order too, so the map must run alphabetically.
  for (const auto& [w, n] : lex.count) chosen.push_back(w);
  EXPECT_EQ(chosen, (std::vector<std::string>{"actuate", "baa", "day", "either", "god", "last",
                                              "nevermore", "nice", "scythe", "theater"}));
  EXPECT_EQ(lex.count["god"], 9);      // "God" and "god" alike
  EXPECT_EQ(lex.count["theater"], 8);  // and theatre's uses with it
  EXPECT_EQ(lex.phones["last"], (std::vector<std::string>{"L AE1 S T"}));  // not "las"
  EXPECT_EQ(lex.phones["nice"], (std::vector<std::string>{"N AY1 S"}));    // not the city
  EXPECT_EQ(lex.phones["either"], (std::vector<std::string>{"IY1 DH ER0", "AY1 DH ER0"}));
  // The ear moves the main stress but does not replace the phones. The dictionary gives two
  // primaries, AE1 and EY1; the heard form marks the last vowel secondary, so EY1 becomes EY2. UW2
  // stays, though the heard u: has no mark.
  EXPECT_EQ(lex.phones["actuate"], (std::vector<std::string>{"AE1 K CH UW2 EY2 T"}));
  // The correction replaces the dictionary's S IH1 TH outright, with nothing heard for this word.
  EXPECT_EQ(lex.phones["scythe"], (std::vector<std::string>{"S AY1 DH"}));
  EXPECT_EQ(lex.phones["baa"], (std::vector<std::string>{"B AA1"}));  // not spelt out, as ems is
  EXPECT_EQ(lex.phones["nevermore"], (std::vector<std::string>{"N EH2 V ER0 M AO1 R"}));
  // Said two ways, if only in the dictionary: they lead no group another word can lead.
  EXPECT_EQ(lex.noHead, (std::set<std::string>{"either", "nice"}));
  // Only words that survive the choice are put to the hearer, in alphabetical order and once each.
  // A corrected word, scythe, is asked about as well.
  EXPECT_EQ(asked, (std::vector<std::string>{"actuate", "baa", "day", "either", "god", "last",
                                             "nevermore", "nice", "scythe", "theater"}));
}

// A variant is reduced when the first pronunciation turns into it by losing consonants alone, with
// the vowels and the order kept: AE1 S K T without its K gives AE1 S T. A variant with an added
// consonant or a changed vowel is not.
TEST(Words, ReducedFormsDropOnlyConsonants) {
  // The first two fields have the same type, so rows with them swapped would still compile, and
  // the answer depends on which is which.
  struct Case {
    const char* variant;
    const char* first;
    bool reduced;
  } cases[] = {
      {"L AE1 S", "L AE1 S T", true},           // last
      {"F R EH1 N Z", "F R EH1 N D Z", true},   // friends
      {"AE1 S T", "AE1 S K T", true},           // asked
      {"G IH1 T", "G EH1 T", false},            // get: another vowel, a matter for the ear
      {"AO1 F T AH0 N", "AO1 F AH0 N", false},  // often with its t is the fuller form
      {"HH AH1 N ER0 D", "HH AH1 N D R AH0 D", false},
  };
  // EXPECT lets the loop go on after a failure, and the text after << tells which row it was.
  for (const Case& c : cases) EXPECT_EQ(IsReducedForm(c.variant, c.first), c.reduced) << c.variant;
}

// A blocked word also blocks its inflections, its compounds with a listed word, and the
// inflections of those compounds: whorehouses is reached through whorehouse. Beginning with a
// blocked word and ending in a listed one is not enough, though, as titmouse and cumin show.
TEST(Words, BlockingTakesInInflectionsAndCompounds) {
  // The entry with ! in front is an exception: it lets that one spelling through, although it is a
  // regular inflection of a blocked word.
  std::set<std::string> blocked = {"shit", "piss",   "cum",   "whore",  "gyp",       "spic",
                                   "tit",  "fucker", "squaw", "retard", "!retarding"};
  // "pis" and "king" are words too: piss is not an inflection of pis, nor squawking a compound.
  std::set<std::string> words = {"house", "bull",   "spice", "title",  "mouse", "in",       "head",
                                 "pass",  "mother", "pis",   "squawk", "king",  "bullshit", "ant"};
  // Bullshit stands in the word list and is blocked all the same, so being a listed word does not
  // by itself protect a compound.
  struct Case {
    const char* word;
    bool blocked;
  } cases[] = {
      {"shitting", true},   {"shitty", true},     {"pissing", true},       {"pissed", true},
      {"cumming", true},    {"whorehouse", true}, {"whorehouses", true},   {"whoring", true},
      {"bullshit", true},   {"gypped", true},     {"motherfuckers", true}, {"spicier", false},
      {"spiced", false},    {"title", false},     {"titmouse", false},     {"cumin", false},
      {"passing", false},   {"scum", false},      {"titter", false},       {"piss", true},
      {"pisses", true},     {"squawking", false}, {"bullshitting", true},  {"retarding", false},
      {"retardant", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsBlocked(c.word, blocked, words), c.blocked) << c.word;
}

// Keys are compared only with each other, never with a fixed text, so their form may change as
// long as both spellings of a pair still meet. The plural centres and the derived organisation
// show that the endings are also matched before a suffix.
TEST(Words, SpellingsOfOneWordShareAKey) {
  for (auto [a, b] :
       std::initializer_list<std::pair<const char*, const char*>>{{"theatre", "theater"},
                                                                  {"centres", "centers"},
                                                                  {"colour", "color"},
                                                                  {"travelling", "traveling"},
                                                                  {"catalogue", "catalog"},
                                                                  {"realise", "realize"},
                                                                  {"organisation", "organization"},
                                                                  {"fibre", "fiber"}})
    EXPECT_EQ(SpellingKey(a), SpellingKey(b)) << a;
  // The rule that joins colour and color must not reach short words: dropping the u here would
  // make one word of two.
  EXPECT_NE(SpellingKey("four"), SpellingKey("for"));
}

// The stress mark comes before the vowel in the mnemonics but becomes a digit after it in the
// phones, so b'V turns into B AH1. One sign can stand for two phones, as n- gives AH0 N, and the
// same sign can depend on its neighbours: 3 gives ER0 after t# but R after i@. Empty input gives
// empty output.
TEST(SecondSource, EspeakMnemonicsInTheDictionarysNotation) {
  struct Case {
    const char* mnemonics;
    const char* phones;
  } cases[] = {
      {"b'Vt#3", "B AH1 T ER0"},
      {"f'aI3r-", "F AY1 ER0 R"},
      {"kj,U@rI2;'O2sI#t#i", "K Y UH2 R IH0 AA1 S IH0 T IY0"},
      {"b'V?n-", "B AH1 T AH0 N"},
      {"st'eIS@n", "S T EY1 SH AH0 N"},
      {"h'i@3", "HH IY1 R"},
      {"d'aUnt2aUn", "D AW1 N T AW2 N"},
      {"bj'u:t#if@L", "B Y UW1 T IY0 F AH0 L"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(FromEspeak(c.mnemonics), c.phones) << c.mnemonics;
}

// The ending's sound follows the last phone: -ed is T after the P of stop, D after the B of tub,
// and IH0 D after the T of wait. Spelling follows its own rules: stop doubles its consonant,
// visit, whose last vowel is unstressed, does not, and y becomes i in carried but not after the
// vowel of play.
TEST(Words, InflectionsAreSpeltAndSaidByRule) {
  struct Case {
    const char* word;
    const char* phones;
    const char* inflected;
    const char* said;  // empty: no such inflection is offered
  } cases[] = {
      {"slumber", "S L AH1 M B ER0", "slumbers", "S L AH1 M B ER0 Z"},
      {"slumber", "S L AH1 M B ER0", "slumbered", "S L AH1 M B ER0 D"},
      {"slumber", "S L AH1 M B ER0", "slumberer", ""},
      {"carry", "K AE1 R IY0", "carried", "K AE1 R IY0 D"},
      {"carry", "K AE1 R IY0", "carries", "K AE1 R IY0 Z"},
      {"carry", "K AE1 R IY0", "carrying", "K AE1 R IY0 IH0 NG"},
      {"stop", "S T AA1 P", "stopped", "S T AA1 P T"},
      {"stop", "S T AA1 P", "stopping", "S T AA1 P IH0 NG"},
      {"stop", "S T AA1 P", "stops", "S T AA1 P S"},
      {"rose", "R OW1 Z", "roses", "R OW1 Z IH0 Z"},
      {"wait", "W EY1 T", "waited", "W EY1 T IH0 D"},
      {"bake", "B EY1 K", "baking", "B EY1 K IH0 NG"},
      {"bake", "B EY1 K", "baked", "B EY1 K T"},
      {"rude", "R UW1 D", "rudest", "R UW1 D AH0 S T"},
      {"kiss", "K IH1 S", "kisses", "K IH1 S IH0 Z"},
      {"see", "S IY1", "seeing", "S IY1 IH0 NG"},
      {"play", "P L EY1", "played", "P L EY1 D"},
      {"play", "P L EY1", "plaied", ""},
      {"tub", "T AH1 B", "tubbed", "T AH1 B D"},
      {"tub", "T AH1 B", "tubed", ""},  // tube's
      {"visit", "V IH1 Z IH0 T", "visited", "V IH1 Z IH0 T IH0 D"},
      {"visit", "V IH1 Z IH0 T", "visitted", ""},
      {"addle", "AE1 D AH0 L", "addling", "AE1 D L IH0 NG"},
      {"addle", "AE1 D AH0 L", "addled", "AE1 D AH0 L D"},
      {"lee", "L IY1", "leer", ""},
  };
  for (const Case& c : cases) {
    std::string said;
    // The whole list is searched, since its order is not part of the test. If no entry matches,
    // said stays empty, which is just what the rows with an empty last field expect.
    for (const Entry& e : Inflections(c.word, c.phones))
      if (e.word == c.inflected) said = e.phones;
    EXPECT_EQ(said, c.said) << c.inflected;
  }
}

// The word is passed in lower case, and three things must agree: the list has it capitalised, the
// counts have it capitalised, and no lower-case plural is counted.
TEST(Words, ANameIsWrittenCapitalisedAndHasNoLowerCasePlural) {
  std::map<std::string, long long> freq = {
      {"Japan", 9}, {"God", 9}, {"gods", 2}, {"What", 9}, {"cat", 5}};
  std::set<std::string> list = {"Japan", "japan", "God", "god", "what", "cat", "Cat"};
  // The lower-case japan in the list does not stop it from being a name.
  EXPECT_TRUE(IsName("japan", freq, list));
  EXPECT_FALSE(IsName("god", freq, list));   // gods is counted in lower case
  EXPECT_FALSE(IsName("what", freq, list));  // capitalised only where a sentence begins
  // Cat is listed with a capital too, but its uses are counted in lower case only.
  EXPECT_FALSE(IsName("cat", freq, list));
}
