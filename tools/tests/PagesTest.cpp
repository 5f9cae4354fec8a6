// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

// The committed rhyme lists in data/: their bytes, and, when the inputs are installed,
// that the generator makes them again and that they rhyme by the Dictionary().
#include "EspeakRun.h"
#include "Inputs.h"
#include "Pages.h"
#include "Placements.h"
#include "Report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <sstream>

using namespace RhymeLists;

namespace {

const std::filesystem::path kData = PAGE_DATA_DIR;
const std::filesystem::path kBritish = PAGE_BRITISH_DIR;
const InputPaths kInputs{PAGE_MODULES, PAGE_WORD_LIST, PAGE_BLOCK_LIST, PAGE_CORRECTIONS};

struct Name {
  std::string_view code;
  Type type;
  std::string file() const { return PageName(code, type); }
};

std::vector<Name> AllNames() {
  std::vector<Name> names;
  for (const Vowel& v : kVowels)
    for (Type t : {Type::Single, Type::Double, Type::Triple}) names.push_back({v.code, t});
  return names;
}

// "HEAD: word, Word\r", as getline leaves it; a word may begin with a capital (I, June).
bool IsGroupLine(std::string_view line) {
  auto word = [&](bool upper) {
    size_t n = !upper && !line.empty() && line[0] >= 'A' && line[0] <= 'Z' ? 1 : 0;
    while (n < line.size() &&
           (upper ? line[n] >= 'A' && line[n] <= 'Z' : line[n] >= 'a' && line[n] <= 'z'))
      ++n;
    line.remove_prefix(n);
    return n > 0;
  };
  auto skip = [&](std::string_view s) {
    if (!line.starts_with(s)) return false;
    line.remove_prefix(s.size());
    return true;
  };
  if (!word(true) || !skip(": ") || !word(false)) return false;
  while (skip(", "))
    if (!word(false)) return false;
  return line == "\r";
}

class WithInputs : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (MissingInput(kInputs).empty()) inputs_ = new Inputs(LoadInputs(kInputs));
  }
  static void TearDownTestSuite() {
    delete inputs_;
    inputs_ = nullptr;
  }
  void SetUp() override {
    if (!inputs_) GTEST_SKIP() << MissingInput(kInputs);
  }
  static Inputs* inputs_;
};
Inputs* WithInputs::inputs_ = nullptr;

// Where each word of the differing lists stands: the file and the head of each of its groups.
using Places = std::map<std::string, std::set<std::string>>;
void AddPlaces(Places& places, const std::string& file, const std::string& text) {
  for (const std::vector<std::string>& g : ReadGroups(text))
    for (const std::string& w : g) places[w].insert(file + " " + g[0]);
}

// Another espeak-ng release may hear words otherwise, which is news about espeak-ng, not a
// reason to overwrite the lists with its hearing; so the release is compared first.
void ExpectMadeAgain(const std::vector<Page>& made, const std::filesystem::path& dir,
                     const std::string& shown) {
  std::string recorded = ReadFile(kInputs.EspeakRelease());
  recorded.erase(recorded.find_last_not_of("\r\n") + 1);
  const std::string installed = EspeakRelease();
  std::vector<std::string> differ;
  Places madeAt, committedAt;
  for (const Page& p : made) {
    const std::string file = PageName(p), text = Render(p), committed = ReadFile(dir / file);
    if (text == committed) continue;
    differ.push_back(file);
    AddPlaces(madeAt, file, text);
    AddPlaces(committedAt, file, committed);
  }
  if (differ.empty()) {
    if (installed != recorded)
      std::cout << shown << ": made with espeak-ng " << recorded << "; " << installed
                << " is installed and moves no word\n";
    return;
  }
  if (installed == recorded) {
    for (const std::string& file : differ)
      ADD_FAILURE() << shown << file
                    << " is not what the generator makes; rebuild it with the pages target";
    return;
  }
  for (const auto& [w, places] : committedAt) madeAt.try_emplace(w);
  std::string moved;
  size_t count = 0;
  for (const auto& [w, places] : madeAt) {
    auto committed = committedAt.find(w);
    if (committed != committedAt.end() && committed->second == places) continue;
    if (++count <= 50) moved += " " + w;
  }
  if (count > 50) moved += " and " + std::to_string(count - 50) + " more";
  ADD_FAILURE() << shown << ": made with espeak-ng " << recorded << ", but espeak-ng " << installed
                << " is installed and hears words otherwise; " << count << " words moved in "
                << differ.size() << " lists:" << moved;
}

}  // namespace

TEST(CommittedPages, KeepTheByteRulesAndTheLayout) {
  for (const std::filesystem::path& set : {kData, kBritish})
    for (const Name& n : AllNames()) {
      SCOPED_TRACE((set / n.file()).string());
      std::string bytes = ReadFile(set / n.file());
      EXPECT_LE(bytes.size(), kBudget);
      EXPECT_EQ(bytes.find('\0'), std::string::npos);
      EXPECT_EQ(bytes.find("\xEC\n"), std::string::npos);
      for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n') {
          ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "bare LF at " << i;
        }
        if (bytes[i] == '\r') {
          ASSERT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "bare CR at " << i;
        }
      }
      ASSERT_EQ(bytes.compare(0, Heading(n.code, n.type).size(), Heading(n.code, n.type)), 0);
      ASSERT_TRUE(bytes.ends_with("\r\n"));
      std::string body = bytes.substr(Heading(n.code, n.type).size());
      // Only the British (ood) Triple is this thin: it may have no rhymes at all.
      bool thin = set == kBritish && n.file() == "Oo.3";
      if (thin && body == kNoRhymes) continue;
      std::istringstream in(body);
      size_t words = 0;
      for (std::string line; std::getline(in, line);) {
        ASSERT_TRUE(IsGroupLine(line)) << line;
        words += static_cast<size_t>(std::count(line.begin(), line.end(), ',')) + 2;
      }
      if (!thin) {
        EXPECT_GE(words, 10u);
      }
      std::cout << (set / n.file()).string() << ": " << words << " words, " << bytes.size()
                << " bytes\n";
    }
}

TEST_F(WithInputs, TheGeneratorMakesTheCommittedPagesAgain) {
  ExpectMadeAgain(BuildPages(inputs_->lexicon), kData, "data/");
}

TEST_F(WithInputs, TheGeneratorMakesTheCommittedBritishPagesAgain) {
  Lexicon british = LoadBritish(kInputs, *inputs_);
  ExpectMadeAgain(BuildPages(british, kBudget, Speech::British), kBritish, "data/british/");
}

TEST_F(WithInputs, EveryGroupRhymesByTheDictionaryOnItsPage) {
  for (const Name& n : AllNames()) {
    SCOPED_TRACE(n.file());
    std::set<std::vector<std::string>> seen;
    for (const std::vector<std::string>& g : ReadGroups(ReadFile(kData / n.file()))) {
      ASSERT_GE(g.size(), 2u);
      std::vector<std::string> members = g;
      std::sort(members.begin(), members.end());
      EXPECT_TRUE(seen.insert(members).second) << "the same members twice, led by " << g[0];
      EXPECT_EQ(std::adjacent_find(members.begin(), members.end()), members.end()) << g[0];

      // The rhyme parts that every member has, on this page.
      std::set<std::string> common;
      for (size_t i = 0; i < g.size(); ++i) {
        std::set<std::string> parts;
        auto prons = inputs_->lexicon.phones.find(g[i]);
        ASSERT_NE(prons, inputs_->lexicon.phones.end()) << g[i] << " is no chosen word";
        for (const std::string& p : prons->second) {
          auto r = RhymeOf(p);
          if (!r || r->type != n.type) continue;
          bool here = NeedsSpelling(r->part) ? (n.code == "Ah" || n.code == "Ob")
                                             : VowelCode(r->part) == n.code;
          if (here) parts.insert(r->part);
        }
        if (i == 0) {
          common = parts;
        } else {
          std::set<std::string> both;
          std::set_intersection(common.begin(), common.end(), parts.begin(), parts.end(),
                                std::inserter(both, both.end()));
          common = both;
        }
      }
      EXPECT_FALSE(common.empty()) << "the group led by " << g[0] << " shares no rhyme";
    }
  }
}

TEST_F(WithInputs, AnAaFamilyStaysWholeOnOnePage) {
  using Family = std::pair<Type, std::set<std::string>>;
  std::map<std::string, Family> families;  // rhyme part -> type and members
  std::map<std::string, std::vector<std::pair<std::string, std::string>>> onsets;
  std::set<std::string> headed;  // parts some word's first pronunciation has
  for (const auto& [w, prons] : inputs_->lexicon.phones)
    for (size_t i = 0; i < prons.size(); ++i)
      if (auto r = RhymeOf(prons[i]); r && NeedsSpelling(r->part)) {
        families[r->part].first = r->type;
        families[r->part].second.insert(w);
        onsets[r->part].emplace_back(w, r->onset);
        if (i == 0) headed.insert(r->part);
      }
  // Families of identical rhymes only, or of variants only, make no group.
  std::erase_if(families, [&](const auto& f) {
    return !HasTrueRhyme(onsets[f.first]) || !headed.count(f.first);
  });
  std::map<Family, std::vector<std::string>> pagesWith;
  for (const Name& n : AllNames())
    if (n.code == "Ah" || n.code == "Ob")
      for (const auto& g : ReadGroups(ReadFile(kData / n.file())))
        pagesWith[{n.type, std::set<std::string>(g.begin(), g.end())}].push_back(n.file());
  size_t checked = 0;
  for (const auto& [part, family] : families) {
    if (family.second.size() < 2) continue;
    // Every family fits its page today, so each is there whole, and once.
    EXPECT_EQ(pagesWith[family].size(), 1u) << part << " led by " << *family.second.begin();
    ++checked;
  }
  EXPECT_GT(checked, 100u);
}

TEST_F(WithInputs, CommonWordsAreThereAndGroupsAreHonest) {
  Figures f =
      Measure(*inputs_, kData, [](const auto&) { return std::map<std::string, std::string>{}; });
  std::cout << "entries " << f.entries << ", groups " << f.groups << "; of the commonest 1,000 "
            << f.found1000 << ", of 5,000 " << f.found5000 << "; missing:";
  for (const std::string& w : f.missing) std::cout << ' ' << w;
  std::cout << '\n';
  EXPECT_GE(f.found1000, 990u);
  EXPECT_GE(f.found5000, 4950u);
  EXPECT_EQ(f.doubleHeads, 0u);
  EXPECT_LE(f.variantHeads * 200, f.groups);  // at most 0.5%
  EXPECT_LE(f.noTrueRhyme * 50, f.groups);    // at most 2%
}

// Rhymes a poet expects, and readings a poet rejects: rare, reduced, dialect, initialism and
// place readings, stressed suffixes and the dictionary's slips.
TEST_F(WithInputs, TrueRhymesShareAGroupAndFalseOnesDoNot) {
  const Placement cases[] = {
      {"day", "away", "A.1"},
      {"night", "delight", "I.1"},
      {"love", "above", "Up.1"},
      {"heart", "apart", "Ah.1"},
      {"breath", "death", "Eh.1"},
      {"fire", "desire", "I.2"},
      {"hour", "power", "Ow.2"},
      {"nation", "station", "A.2"},
      {"never", "forever", "Eh.2"},
      {"moon", "soon", "U.1"},
      {"sorrow", "tomorrow", "Ob.2"},
      {"guffaw", "saw", "Ob.1"},
      {"forgo", "know", "O.1"},
      {"how", "now", "Ow.1"},
      {"no", "go", "O.1"},
      {"why", "my", "I.1"},
      {"well", "tell", "Eh.1"},
      {"come", "some", "Up.1"},
      {"yes", "less", "Eh.1"},
      {"god", "odd", "Ob.1"},
      {"miss", "kiss", "It.1"},
      {"merry", "very", "Eh.2"},
      {"was", "because", "Up.1"},
      {"downtown", "town", "Ow.1"},
      {"curiosity", "animosity", "Ob.3"},
      {"last", "class", ""},
      {"next", "sex", ""},
      {"most", "close", ""},
      {"friends", "pens", ""},
      {"us", "guess", ""},
      {"them", "am", ""},
      {"nice", "police", ""},
      {"job", "robe", ""},
      {"get", "it", ""},
      {"getting", "sitting", ""},
      {"when", "win", ""},
      {"kept", "trapped", ""},
      {"color", "dollar", ""},
      {"fried", "need", ""},
      {"rather", "other", ""},
      {"the", "huh", ""},
      {"again", "rain", ""},
      {"minute", "cute", ""},
      {"lived", "arrived", ""},
      {"sounds", "towns", ""},
      {"actuate", "wait", ""},
      {"recriminate", "wait", ""},
      {"artsy", "me", ""},
      {"gaudier", "they", ""},
      {"scythe", "with", ""},
      {"was", "oz", ""},
      // the words of verse the dictionary's spellings miss
      {"sigh", "i", "I.1"},
      {"my", "i", "I.1"},
      {"moon", "june", "U.1"},
      {"remember", "december", "Eh.2"},
      {"play", "monday", ""},  // said MUN-dee: a double rhyme, not day's
      {"numbers", "slumbers", "Up.2"},
      {"married", "carried", "Eh.2"},  // marry said as merry
      {"japan", "pan", ""},
      {"matt", "cat", ""},
      {"nevermore", "door", "O.1"},  // a compound stressed on its last word
      {"evermore", "store", "O.1"},
      // the dictionary's slips, found where the second source hears another stressed vowel
      {"viscount", "discount", ""},
      {"wino", "casino", ""},
      {"skier", "admire", ""},
      {"bras", "ass", ""},
      {"piano", "banana", ""},
      {"kilo", "pillow", ""},
      {"sowed", "proud", ""},
      {"mows", "cows", ""},
      {"pshaw", "now", ""},
      {"wuss", "us", ""},
      {"causality", "quality", ""},
      {"causality", "reality", "At.3"},
      {"heifer", "decipher", ""},
      {"writhe", "smith", ""},
      {"writhe", "scythe", "I.1"},
      {"peyote", "naughty", ""},
      // first-syllable words placed by a lighter stress on their last
      {"went", "accent", ""},
      {"can", "minivan", ""},
      {"sunscreens", "screens", ""},
      {"cyclones", "zones", ""},
      {"councilmen", "men", ""},
      {"record", "lord", "O.1"},  // the verb, where the noun is what the second source hears
      // identical rhymes by the stressed syllable's onset
      {"reception", "exception", ""},
      {"develop", "envelop", ""},
      {"university", "diversity", ""},
      {"visible", "invisible", ""},
      {"apartment", "department", ""},
      {"profit", "prophet", ""},
  };
  ExpectPlacements(ReadListGroups(kData), cases);
}
