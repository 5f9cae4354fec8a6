// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

#include "CaseName.h"
#include "PageText.h"

namespace {

struct Case {
  const char* name;
  std::string in;
  std::string out;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

using namespace std::string_literals;

const Case kCases[] = {
    {"plain text stays", "day\tmay\x1a", "day\tmay\x1a"},
    {"empty", "", ""},
    {"CR LF is one line end", "a\r\nb", "a\r\nb"},
    {"LF alone", "a\nb\n", "a\r\nb\r\n"},
    {"CR alone", "a\rb\r", "a\r\nb\r\n"},
    {"CR CR LF is two", "a\r\r\nb", "a\r\n\r\nb"},
    {"LF LF is two", "a\n\nb", "a\r\n\r\nb"},
    {"LF CR is two", "a\n\rb", "a\r\n\r\nb"},
    {"NUL ends the text", "ab\0cd\n"s, "ab"},
    {"NUL first", "\0abc"s, ""},
    {"EC LF joins", "day\xec\nmay", "daymay"},
    {"EC other stays",
     "a\xec"
     "b",
     "a\xec"
     "b"},
    {"EC EC LF keeps one EC", "a\xec\xec\nb",
     "a\xec"
     "b"},
    {"EC last byte", "ab\xec", "ab\xec"},
    {"EC CR is EC and a line end", "a\xec\rb", "a\xec\r\nb"},
    {"EC CR LF is EC and one line end", "a\xec\r\nb", "a\xec\r\nb"},
    {"0x1A last shows", "end\x1a", "end\x1a"},
    {"control bytes kept", "\x01\x02\x7f\xff", "\x01\x02\x7f\xff"},
};

class ByteRule : public ::testing::TestWithParam<Case> {};

TEST_P(ByteRule, Holds) { EXPECT_EQ(ConvertPageBytes(GetParam().in), GetParam().out); }

INSTANTIATE_TEST_SUITE_P(ConvertPageBytes, ByteRule, ::testing::ValuesIn(kCases),
                         [](const auto& testCase) { return CaseName(testCase.param.name); });

struct Fragment {
  const char* name;
  std::string in;
  std::string out;
  bool endsText = false;  // a NUL: nothing after it shows
};
void PrintTo(const Fragment& f, std::ostream* os) { *os << f.name; }

const Fragment kFragments[] = {
    {"CR LF", "\r\n", "\r\n"},          {"LF alone", "\n", "\r\n"},
    {"CR alone", "\r", "\r\n"},         {"LF CR", "\n\r", "\r\n\r\n"},
    {"CR CR LF", "\r\r\n", "\r\n\r\n"}, {"EC LF joins", "\xec\n", ""},
    {"EC alone stays", "\xec", "\xec"}, {"EC CR LF", "\xec\r\n", "\xec\r\n"},
    {"EC EC LF", "\xec\xec\n", "\xec"}, {"NUL", "\0"s, "", true},
    {"CR NUL", "\r\0"s, "\r\n", true},
};

// Puts the fragment amid ordinary text at every place near the start, with tails of several
// lengths: runs of ordinary bytes are copied whole and the rest taken byte by byte, and each rule
// must hold wherever it falls against them, at the end of the text as well. Stops at the first
// place it fails.
void ExpectEverywhere(const std::string& name, std::string_view in, std::string_view out,
                      bool endsText = false) {
  for (std::size_t before = 0; before <= 100; ++before)
    for (std::size_t after : {0u, 1u, 7u, 31u, 32u, 33u, 64u}) {
      const std::string head(before, 'a'), tail(after, 'z');
      const std::string page = head + std::string(in) + tail;
      const std::string text = head + std::string(out) + (endsText ? "" : tail);
      const std::string where = name + " after " + std::to_string(before) + " bytes, " +
                                std::to_string(after) + " before the end";
      ASSERT_EQ(ConvertPageBytes(page), text) << where;
    }
}

class RuleAtEveryPlace : public ::testing::TestWithParam<Fragment> {};

TEST_P(RuleAtEveryPlace, Holds) {
  const Fragment& f = GetParam();
  ExpectEverywhere(f.name, f.in, f.out, f.endsText);
}

INSTANTIATE_TEST_SUITE_P(ConvertPageBytes, RuleAtEveryPlace, ::testing::ValuesIn(kFragments),
                         [](const auto& testCase) { return CaseName(testCase.param.name); });

TEST(ConvertPageBytes, RunsOfLoneLf) {
  std::string text;
  for (std::size_t run = 1; run <= 20; ++run) {
    text += "\r\n";
    ExpectEverywhere(std::to_string(run) + " LF", std::string(run, '\n'), text);
  }
}

}  // namespace
