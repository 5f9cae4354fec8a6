// The committed rhyme lists in data/: their bytes, and, when the inputs are installed,
// that the generator makes them again and that they rhyme by the dictionary.
#include "Inputs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <sstream>

using namespace pages;

namespace {

const std::filesystem::path kData = PAGE_DATA_DIR;
const InputPaths kInputs{PAGE_MODULES, PAGE_WORD_LIST, PAGE_BLOCK_LIST};

struct Name {
  std::string_view code;
  Type type;
  std::string file() const {
    return std::string(code) + "." + std::to_string(static_cast<int>(type));
  }
};

std::vector<Name> allNames() {
  std::vector<Name> names;
  for (const Vowel& v : kVowels)
    for (Type t : {Type::Single, Type::Double, Type::Triple}) names.push_back({v.code, t});
  return names;
}

// "HEAD: word, word\r", as getline leaves it.
bool isGroupLine(std::string_view line) {
  auto word = [&](bool upper) {
    size_t n = 0;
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

// The groups of a page, head word first, from its text.
std::vector<std::vector<std::string>> groupsOf(const std::string& text) {
  std::vector<std::vector<std::string>> groups;
  std::istringstream in(text);
  std::string line;
  for (int n = 0; std::getline(in, line); ++n) {
    if (n < 2) continue;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> words;
    std::string w;
    for (char c : line) {
      if (c >= 'A' && c <= 'Z')
        w += static_cast<char>(c - 'A' + 'a');
      else if (c >= 'a' && c <= 'z')
        w += c;
      else if (!w.empty())
        words.push_back(std::move(w)), w.clear();
    }
    if (!w.empty()) words.push_back(std::move(w));
    groups.push_back(std::move(words));
  }
  return groups;
}

class WithInputs : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (missingInput(kInputs).empty()) inputs_ = new Inputs(loadInputs(kInputs));
  }
  static void TearDownTestSuite() {
    delete inputs_;
    inputs_ = nullptr;
  }
  void SetUp() override {
    if (!inputs_)
      GTEST_SKIP() << "missing " << missingInput(kInputs)
                   << "; tools/install-inputs.sh installs the inputs";
  }
  static Inputs* inputs_;
};
Inputs* WithInputs::inputs_ = nullptr;

}  // namespace

TEST(CommittedPages, KeepTheByteRulesAndTheLayout) {
  for (const Name& n : allNames()) {
    SCOPED_TRACE(n.file());
    std::string bytes = readFile(kData / n.file());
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
    ASSERT_EQ(bytes.compare(0, heading(n.code, n.type).size(), heading(n.code, n.type)), 0);
    ASSERT_TRUE(bytes.ends_with("\r\n"));
    std::istringstream in(bytes.substr(heading(n.code, n.type).size()));
    size_t words = 0;
    for (std::string line; std::getline(in, line);) {
      ASSERT_TRUE(isGroupLine(line)) << line;
      words += std::count(line.begin(), line.end(), ',') + 2;
    }
    EXPECT_GE(words, 10u);
    std::cout << n.file() << ": " << words << " words, " << bytes.size() << " bytes\n";
  }
}

TEST_F(WithInputs, TheGeneratorMakesTheCommittedPagesAgain) {
  for (const Page& p : buildPages(inputs_->lexicon))
    EXPECT_TRUE(render(p) == readFile(kData / pageName(p)))
        << "data/" << pageName(p)
        << " is not what the generator makes; rebuild it with the pages target";
}

TEST_F(WithInputs, EveryGroupRhymesByTheDictionaryOnItsPage) {
  for (const Name& n : allNames()) {
    SCOPED_TRACE(n.file());
    std::set<std::vector<std::string>> seen;
    for (const std::vector<std::string>& g : groupsOf(readFile(kData / n.file()))) {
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
          auto r = rhymeOf(p);
          if (!r || r->type != n.type) continue;
          bool here = needsSpelling(r->part) ? (n.code == "Ah" || n.code == "Ob")
                                             : vowelCode(r->part) == n.code;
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
  for (const auto& [w, prons] : inputs_->lexicon.phones)
    for (const std::string& p : prons)
      if (auto r = rhymeOf(p); r && needsSpelling(r->part)) {
        families[r->part].first = r->type;
        families[r->part].second.insert(w);
      }
  std::map<Family, std::vector<std::string>> pagesWith;
  for (const Name& n : allNames())
    if (n.code == "Ah" || n.code == "Ob")
      for (const auto& g : groupsOf(readFile(kData / n.file())))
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

TEST_F(WithInputs, NearlyAllCommonWordsWithARhymeAreInTheLists) {
  std::set<std::string> listed;
  for (const Name& n : allNames())
    for (const auto& g : groupsOf(readFile(kData / n.file()))) listed.insert(g.begin(), g.end());

  std::map<std::string, int> members;  // rhyme part -> number of chosen words with it
  std::map<std::string, std::set<std::string>> partsOf;
  for (const auto& [w, prons] : inputs_->lexicon.phones)
    for (const std::string& p : prons)
      if (auto r = rhymeOf(p); r && partsOf[w].insert(r->part).second) ++members[r->part];
  std::vector<std::string> ranked;
  for (const auto& [w, parts] : partsOf)
    if (std::any_of(parts.begin(), parts.end(),
                    [&](const std::string& p) { return members[p] > 1; }))
      ranked.push_back(w);
  std::sort(ranked.begin(), ranked.end(), [&](const std::string& a, const std::string& b) {
    long long ca = inputs_->lexicon.count.at(a), cb = inputs_->lexicon.count.at(b);
    return ca != cb ? ca > cb : a < b;
  });
  ranked.resize(std::min<size_t>(ranked.size(), 5000));
  ASSERT_EQ(ranked.size(), 5000u);

  std::vector<std::string> cut;
  for (const std::string& w : ranked)
    if (!listed.count(w)) cut.push_back(w);
  double share =
      100.0 * static_cast<double>(ranked.size() - cut.size()) / static_cast<double>(ranked.size());
  std::cout << "coverage: " << ranked.size() - cut.size() << " of " << ranked.size() << " ("
            << share << "%); cut:";
  for (const std::string& w : cut) std::cout << ' ' << w;
  std::cout << '\n';
  EXPECT_GE(share, 99.0);
}
