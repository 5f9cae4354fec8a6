// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

// The committed help pages in data/: what they say stands on a rhyme list stands there, their
// spelling is American, and each of their lines fits the display without wrapping.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFontInfo>
#include <QTextBlock>
#include <cstdlib>
#include <regex>
#include <span>

#include "PageSets.h"
#include "Placements.h"
#include "Report.h"
#include "Rules.h"
#include "Sources.h"
#include "TMemo.h"

using namespace RhymeLists;

namespace {

// The build supplies PAGE_DATA_DIR. This must stay above the next two constants, which are worked
// out from it before main runs; an exception thrown while they are set up would end the program
// before any test is reported.
const std::filesystem::path kData = PAGE_DATA_DIR;
// The British set's folder and its own help pages; it shares the others with data/.
const PageSet kBritish = PageLists::PageSetNamed(kData, "british");
// The names of the pages in data/, checked against the American lists. The British pages of the
// same names are reached through kBritish.own.
const std::vector<std::string> kHelpPages = PageLists::HelpPageNames(kData);

// Line breaks and indents of a page count as one space, so a phrase may be looked up across a
// line end.
std::string Flowed(const std::string& text) {
  // For example, "day,\r\n  away" becomes "day, away". Blanks at the start are dropped, and one
  // may remain at the end. A phrase looked up in the result must therefore have single spaces.
  std::string out;
  for (char c : text) {
    bool space = c == ' ' || c == '\r' || c == '\n';
    if (!space)
      out += c;
    else if (!out.empty() && out.back() != ' ')
      out += ' ';
  }
  return out;
}

bool InGroup(const ListGroups& lists, const std::string& file,
             const std::vector<std::string>& words, bool together) {
  // at() throws when no list has this name, so a mistyped list name fails the test and does not
  // pass for a word that is not there.
  for (const auto& g : lists.at(file)) {
    size_t found = 0;
    for (const std::string& w : words)
      found += static_cast<size_t>(std::count(g.begin(), g.end(), w));
    if (found == words.size() || (!together && found > 0)) return true;
  }
  return false;
}

// Every word of a line of examples for a vowel sound ("  (ay): day, great" or "  under (be):
// here") is on a list of that sound; returns how many there were.
size_t CheckExampleLines(const std::string& page, const std::string& text,
                         const ListGroups& lists) {
  // The whole line must match, so prose that merely contains a caption is passed over. The
  // optional \r is there because getline leaves it on lines that end in \r\n. From "  under (be):
  // here" the first group takes "be" and the second "here".
  std::regex exampleLine(R"(^ +(?:under )?\(([a-z]+)\): ([a-z]+(?:, [a-z]+)*)\r?$)");
  size_t examples = 0;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    std::smatch m;
    if (!std::regex_match(line, m, exampleLine)) continue;
    // The brackets go back on because kVowels holds its captions with them.
    std::string caption = "(" + m[1].str() + ")";
    auto v = std::find_if(std::begin(kVowels), std::end(kVowels),
                          [&](const Vowel& vowel) { return vowel.caption == caption; });
    EXPECT_NE(v, std::end(kVowels)) << line;
    // EXPECT_NE reports the unknown caption but lets the function run on, so the line has to be
    // skipped here; v->code below would otherwise read past the end of kVowels.
    if (v == std::end(kVowels)) continue;
    std::istringstream words(m[2].str());
    for (std::string w; std::getline(words, w, ',');) {
      // Splitting "day, great" at the comma leaves " great". The pattern guarantees a letter in
      // each piece, so the search for a character that is not a blank always succeeds.
      w.erase(0, w.find_first_not_of(' '));
      bool found = false;
      // The line names a sound but no syllable count, so the lists of all three types are tried,
      // and the search ends at the first that has the word.
      for (int t = 1; t <= 3 && !found; ++t)
        found = InGroup(lists, PageName(v->code, static_cast<Type>(t)), {w}, false);
      EXPECT_TRUE(found) << page << ": " << w << " is on no " << caption << " list";
      // Counted whether found or not: the total tells the caller how many examples were
      // recognised, not how many were right.
      ++examples;
    }
  }
  return examples;
}

// What the prose says, as it says it: the phrase, the list, and the words it puts there, in
// one group when the page pairs them as rhymes.
struct Claim {
  const char* page;
  // Must be written as Flowed leaves the page, with single spaces and no line breaks, and in the
  // page's own case and punctuation.
  const char* phrase;
  const char* list;
  std::vector<std::string> words;
  // A row that leaves this out asks for its words in one group, as rhymes.
  bool together = true;
};

// Ties each claim at both ends: the page must still contain the phrase, and the list must bear it
// out. So a reworded page fails as well as a changed list, and the row has to be brought into
// line. The checks are EXPECTs, so one run reports all the claims that no longer hold, and the
// trace names the page and phrase of each.
void CheckClaims(std::span<const Claim> claims, const std::filesystem::path& dir,
                 const ListGroups& lists) {
  for (const Claim& c : claims) {
    SCOPED_TRACE(std::string(c.page) + ": " + c.phrase);
    EXPECT_NE(Flowed(ReadFile(dir / c.page)).find(c.phrase), std::string::npos)
        << "the page says otherwise now";
    EXPECT_TRUE(InGroup(lists, c.list, c.words, c.together)) << "not so on " << c.list;
  }
}

}  // namespace

TEST(HelpPages, WordsTheyPlaceOnAListAreThere) {
  ListGroups lists = ReadListGroups(kData);
  size_t examples = 0;
  for (const std::string& page : kHelpPages)
    examples += CheckExampleLines(page, ReadFile(kData / page), lists);
  // Guards against a check that checks nothing: if the pages changed their layout and the pattern
  // matched no line, the loop above would pass without looking at a word.
  EXPECT_GT(examples, 80u);

  // A phrase is repeated when it speaks of several lists: "read" needs one row for E.1 and one for
  // Eh.1. Law stands with saw on Ob.1 and with spa on Ah.1, because the American lists carry such
  // words under both sounds; the check after this table covers all of those words.
  const Claim claims[] = {
      {"Vowel.Txt", "MEM in \"memory\"", "Eh.3", {"memory"}, false},
      // Find a Word lists a word of two sounds in each of its places.
      {"Scroll.Txt", "such as \"read\" or \"wind\", is in more than one list", "E.1", {"read"}},
      {"Scroll.Txt", "such as \"read\" or \"wind\", is in more than one list", "Eh.1", {"read"}},
      {"Scroll.Txt", "such as \"read\" or \"wind\", is in more than one list", "I.1", {"wind"}},
      {"Scroll.Txt", "such as \"read\" or \"wind\", is in more than one list", "It.1", {"wind"}},
      {"Vowel.Txt", "day, away, delight.", "A.1", {"day", "away"}, true},
      {"Vowel.Txt", "day, away, delight.", "I.1", {"delight"}, false},
      {"Vowel.Txt", "ending, nation, garden.", "Eh.2", {"ending"}, false},
      {"Vowel.Txt", "ending, nation, garden.", "A.2", {"nation"}, false},
      {"Vowel.Txt", "ending, nation, garden.", "Ah.2", {"garden"}, false},
      {"Vowel.Txt", "memory, beautiful, merrily.", "Eh.3", {"memory", "merrily"}, false},
      {"Vowel.Txt", "memory, beautiful, merrily.", "U.3", {"beautiful"}, false},
      {"Vowel.Txt", "\"ending\" is found under (eh) Double", "Eh.2", {"ending"}, false},
      {"Vowel.Txt", "\"memory\" under (eh) Triple", "Eh.3", {"memory"}, false},
      {"Vowel.Txt", "\"away\" under (ay) Single, with \"day\"", "A.1", {"away", "day"}, true},
      {"Vowel.Txt", "bob, hot, stop and job is", "Ob.1", {"bob", "hot", "stop", "job"}, false},
      {"Vowel.Txt", "law, thought and dog", "Ob.1", {"law", "thought", "dog"}, false},
      {"Vowel.Txt", "father, spa and drama is under (ah)", "Ah.1", {"spa"}, false},
      {"Vowel.Txt", "law with saw, fall with call,", "Ob.1", {"law", "saw"}, true},
      {"Vowel.Txt", "law with saw, fall with call,", "Ob.1", {"fall", "call"}, true},
      {"Vowel.Txt", "want with haunt.", "Ob.1", {"want", "haunt"}, true},
      {"Vowel.Txt", "law with spa, fall with doll,", "Ah.1", {"law", "spa"}, true},
      {"Vowel.Txt", "law with spa, fall with doll,", "Ah.1", {"fall", "doll"}, true},
      {"Vowel.Txt", "want with font.", "Ah.1", {"want", "font"}, true},
      {"Changes.Txt", "(numbers, slumbers)", "Up.2", {"numbers", "slumbers"}, true},
      {"Vowel.Txt", "father, spa and drama is under (ah)", "Ah.2", {"father", "drama"}, false},
      {"Vowel.Txt",
       "dance and half are under (at)",
       "At.1",
       {"bath", "grass", "dance", "half"},
       false},
      {"Vowel.Txt", "merry and vary all fall under (eh)", "Eh.2", {"marry", "merry", "vary"}, true},
      {"Vowel.Txt",
       "power and the like are listed with two syllables",
       "I.2",
       {"fire", "higher"},
       true},
      {"Vowel.Txt",
       "power and the like are listed with two syllables",
       "Ow.2",
       {"hour", "power"},
       true},
      {"Rimerule.Txt", "day / away,", "A.1", {"day", "away"}, true},
      {"Rimerule.Txt", "night / delight,", "I.1", {"night", "delight"}, true},
      {"Rimerule.Txt", "stone / alone", "O.1", {"stone", "alone"}, true},
      {"Rimerule.Txt", "ending / bending,", "Eh.2", {"ending", "bending"}, true},
      {"Rimerule.Txt", "nation / station,", "A.2", {"nation", "station"}, true},
      {"Rimerule.Txt", "never / forever", "Eh.2", {"never", "forever"}, true},
      {"Rimerule.Txt", "history / mystery,", "It.3", {"history", "mystery"}, true},
      {"Rimerule.Txt", "beautiful / dutiful,", "U.3", {"beautiful", "dutiful"}, true},
      {"Rimerule.Txt", "ability / agility", "It.3", {"ability", "agility"}, true},
      {"Rimerule.Txt", "\"ending\" rhymes with \"sending\"", "Eh.2", {"ending", "sending"}, true},
      {"Rimerule.Txt",
       "on the line with NEVER and CLEVER",
       "Eh.2",
       {"forever", "never", "clever"},
       true},
      {"Rimerule.Txt",
       "fire / higher / choir / desire under (eye) Double",
       "I.2",
       {"fire", "higher", "choir", "desire"},
       true},
      {"Rimerule.Txt",
       "hour / power / flower / tower under (ow) Double",
       "Ow.2",
       {"hour", "power", "flower", "tower"},
       true},
      {"Rimerule.Txt",
       "fire with admire, inspire and retire",
       "I.1",
       {"admire", "inspire", "retire"},
       true},
      {"Rimerule.Txt", "Love / dove and heart / apart", "Up.1", {"love", "dove"}, true},
      {"Rimerule.Txt", "Love / dove and heart / apart", "Ah.1", {"heart", "apart"}, true},
  };
  CheckClaims(claims, kData, lists);
  // The words it names as standing under both (ah) and (ob) are the ones there are.
  std::set<std::string> ah, ob, both, named;
  for (const auto& [file, groups] : lists)
    for (const auto& g : groups) {
      // The dot keeps the test to this vowel code, and leaving out the digit takes in its single,
      // double and triple lists together.
      if (file.starts_with("Ah.")) ah.insert(g.begin(), g.end());
      if (file.starts_with("Ob.")) ob.insert(g.begin(), g.end());
    }
  // Needs both ranges sorted, which std::set provides.
  std::set_intersection(ah.begin(), ah.end(), ob.begin(), ob.end(),
                        std::inserter(both, both.end()));
  std::string vowel = Flowed(ReadFile(kData / "Vowel.Txt"));
  size_t from = vowel.find("stand under both: ");
  // An ASSERT, since the next line calculates with from and would cut out nonsense if the phrase
  // were missing.
  ASSERT_NE(from, std::string::npos);
  // 18 is the length of "stand under both: " and must change with it. The names run up to the next
  // full stop: in "stand under both: law, fall." from is 0 and the stop is at 27, so 27 - 0 - 18 =
  // 9 characters are taken, "law, fall".
  std::istringstream words(vowel.substr(from + 18, vowel.find('.', from) - from - 18));
  for (std::string w; std::getline(words, w, ',');)
    named.insert(w.substr(w.find_first_not_of(' ')));
  // Compared as whole sets, so it fails both when the page leaves out a word that stands under
  // both sounds and when it names one that does not.
  EXPECT_EQ(named, both);
  // The page names that line by its head.
  auto never = std::find_if(lists.at("Eh.2").begin(), lists.at("Eh.2").end(),
                            [](const auto& g) { return g.front() == "never"; });
  // The claims above show that never is in the group with forever and clever, but not that it
  // comes first, which is what front() tests.
  EXPECT_NE(never, lists.at("Eh.2").end());
}

// The British set's own pages, against the British lists: their examples, and what their prose
// says of British speech.
TEST(HelpPages, BritishPagesPlaceTheirWordsOnTheBritishLists) {
  // The British lists, not those of kData: the same page name and phrase can need another answer
  // here. Just the set's own pages are read, as the ones it shares are checked against the
  // American lists above.
  ListGroups lists = ReadListGroups(kBritish.folder);
  size_t examples = 0;
  for (const std::string& page : kBritish.own)
    examples += CheckExampleLines(page, ReadFile(kBritish.folder / page), lists);
  EXPECT_GT(examples, 100u);
  // Rows differ from the American table where the speech does: admire stands with fire on I.2
  // here, but on I.1 there, where fire has two syllables and admire one.
  const Claim claims[] = {
      {"Vowel.Txt",
       "\"law\" rhymes with \"more\", \"caught\" with \"court\"",
       "Ob.1",
       {"caught", "court"}},
      {"Vowel.Txt", "\"father\" with \"farther\"", "Ah.2", {"father", "farther"}},
      {"Vowel.Txt", "\"hot\" rhymes with \"not\"", "Ob.1", {"hot", "not"}},
      {"Vowel.Txt", "\"here\" never rhymes with \"he\"", "E.1", {"here", "he"}, false},
      {"Vowel.Txt", "\"fairy\" with \"ferry\"", "Eh.2", {"fairy", "ferry"}, false},
      {"Vowel.Txt", "plastic, rant and pasta", "At.1", {"rant", "pant"}},
      {"Vowel.Txt", "memory, beautiful, history.", "It.3", {"history"}},
      {"Vowel.Txt", "\"memory\" under (eh) Triple", "Eh.3", {"memory"}},
      {"Rimerule.Txt", "day / away,", "A.1", {"day", "away"}},
      {"Rimerule.Txt", "history / mystery,", "It.3", {"history", "mystery"}},
      {"Rimerule.Txt", "beautiful / dutiful,", "U.3", {"beautiful", "dutiful"}},
      {"Rimerule.Txt", "on the line with NEVER and CLEVER", "Eh.2", {"forever", "never", "clever"}},
      {"Rimerule.Txt",
       "fire, higher, choir, desire and admire under (eye) Double",
       "I.2",
       {"fire", "higher", "choir", "desire", "admire"}},
      {"Rimerule.Txt",
       "hour, power, flower and tower under (ow) Double",
       "Ow.2",
       {"hour", "power", "flower", "tower"}},
      {"Rimerule.Txt", "sauce with source", "Ob.1", {"sauce", "source"}},
  };
  CheckClaims(claims, kBritish.folder, lists);
}

TEST(HelpPages, SpellAsAmericansDo) {
  // Looked for as parts of words, so colour also catches colourful and centre catches centred. A
  // new entry must not occur inside a correct American word.
  const char* british[] = {"colour",  "favour",    "neighbour", "honour",    "behaviour",
                           "licence", "grey",      "centre",    "metre",     "theatre",
                           "realise", "organise",  "recognise", "catalogue", "programme",
                           "whilst",  "travelling"};
  for (const std::string& page : kHelpPages) {
    std::string text = ReadFile(kData / page);
    // Lower case lets the search catch a word at the start of a sentence or in capitals. The
    // lambda takes unsigned char because tolower is undefined for negative values.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const char* word : british)
      EXPECT_EQ(text.find(word), std::string::npos) << page << ": " << word;
  }
}

// The display as the main window lays it out: its place, its font, a scroll bar always shown.
TEST(HelpPages, EveryLineFitsTheDisplay) {
  TMemo memo(nullptr, "memoDisplay", {104, 16, 481, 353}, {"Times New Roman", -12, true});
  // An ASSERT, as is the size check below: line widths depend on the font, so with another one the
  // counts that follow would mean nothing.
  ASSERT_EQ(QFontInfo(memo.font()).family(), QStringLiteral("Liberation Serif"))
      << "the stand-in font is missing (fonts-liberation)";
  ASSERT_EQ(QFontInfo(memo.font()).pixelSize(), 12);
  // Shown and given its events first, so that the widget has its final size and the text is laid
  // out to the real width of the display.
  memo.show();
  QApplication::processEvents();
  // Takes the own pages of each set, so the British pages are measured along with the American
  // ones.
  std::vector<std::filesystem::path> pages;
  for (const PageSet& set : PageLists::PageSets(kData))
    for (const std::string& page : set.own) pages.push_back(set.folder / page);
  for (const std::filesystem::path& page : pages) {
    memo.Lines.SetText(ReadFile(page));
    QTextDocument* doc = memo.document();
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
      doc->documentLayout()->blockBoundingRect(b);  // lays the line out
      // Each line of the page is one text block, and lineCount tells how many lines it takes up on
      // the display: 2 or more means that it wrapped.
      EXPECT_EQ(b.layout()->lineCount(), 1) << page.string() << ": " << b.text().toStdString();
    }
  }
}

// The tests need their own main because a QApplication has to exist before any widget is made.
// InitGoogleTest comes first: it reads its flags, which the check for list_tests relies on, and
// removes them from argv before Qt sees it.
int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Listing the tests, as CTest's discovery does while building, needs no display.
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  // Has to be set before QApplication is constructed, which picks the platform. The last argument,
  // 0, keeps a value that is already in the environment, so the test can still be run on a real
  // display.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
