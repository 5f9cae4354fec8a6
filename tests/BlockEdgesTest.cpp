// The conversion the benchmarks time takes whole blocks of ordinary bytes at once and runs of
// LF eight at a time; each byte rule must hold wherever it falls against those blocks and runs,
// and in place as ReadPageText converts.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "PageText.h"

namespace {

using namespace std::string_literals;

struct Fragment {
  const char* name;
  std::string in;
  std::string out;
  bool endsText = false;  // a NUL: nothing after it shows
};

const Fragment kFragments[] = {
    {"CR LF", "\r\n", "\r\n"},          {"LF alone", "\n", "\r\n"},
    {"CR alone", "\r", "\r\n"},         {"LF CR", "\n\r", "\r\n\r\n"},
    {"CR CR LF", "\r\r\n", "\r\n\r\n"}, {"EC LF joins", "\xec\n", ""},
    {"EC alone stays", "\xec", "\xec"}, {"EC CR LF", "\xec\r\n", "\xec\r\n"},
    {"EC EC LF", "\xec\xec\n", "\xec"}, {"NUL", "\0"s, "", true},
    {"CR NUL", "\r\0"s, "\r\n", true},
};

std::string Apart(std::string_view in) { return ConvertPageBytes(in); }

// As ReadPageText does it, with the input as close above the output as it may be.
std::string InPlace(std::string_view in) {
  const std::size_t n = in.size();
  std::string buffer(2 * n + 1, '?');
  in.copy(buffer.data() + n + 1, n);
  buffer.resize(ConvertPageBytes(buffer.data() + n + 1, n, buffer.data()));
  return buffer;
}

// Puts the fragment amid ordinary text at every place in and across the first blocks, with
// tails shorter than, as long as, and longer than a block. Stops at the first place it fails.
void ExpectEverywhere(const std::string& name, std::string_view in, std::string_view out,
                      bool endsText = false) {
  for (std::size_t before = 0; before <= 100; ++before)
    for (std::size_t after : {0, 1, 7, 31, 32, 33, 64}) {
      const std::string head(before, 'a'), tail(after, 'z');
      const std::string page = head + std::string(in) + tail;
      const std::string text = head + std::string(out) + (endsText ? "" : tail);
      const std::string where = name + " after " + std::to_string(before) + " bytes, " +
                                std::to_string(after) + " before the end";
      ASSERT_EQ(Apart(page), text) << where;
      ASSERT_EQ(InPlace(page), text) << where << ", in place";
    }
}

TEST(BlockEdges, EveryRuleAtEveryPlace) {
  for (const Fragment& f : kFragments) ExpectEverywhere(f.name, f.in, f.out, f.endsText);
}

TEST(BlockEdges, RunsOfLoneLf) {
  std::string text;
  for (std::size_t run = 1; run <= 20; ++run) {
    text += "\r\n";
    ExpectEverywhere(std::to_string(run) + " LF", std::string(run, '\n'), text);
  }
}

}  // namespace
