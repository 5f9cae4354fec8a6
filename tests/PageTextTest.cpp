#include <gtest/gtest.h>

#include <string>

#include "PageText.h"

namespace {

struct Case {
  const char* name;
  std::string in;
  std::string out;
};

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

TEST(ConvertPageBytes, EveryByteRule) {
  for (const Case& c : kCases) EXPECT_EQ(ConvertPageBytes(c.in), c.out) << c.name;
}

// LoadFile converts inside one buffer: bytes read into its upper part, text written from its
// start. The worst case, all lone LF, must not overwrite unread bytes.
TEST(ConvertPageBytes, InPlaceFromUpperHalf) {
  for (std::string page : {std::string(1000, '\n'), std::string("a\rb\n\n\r\rc\xec\n\n")}) {
    const std::size_t n = page.size();
    std::string buffer(2 * n + 1, '?');
    page.copy(buffer.data() + n + 1, n);
    buffer.resize(ConvertPageBytes(buffer.data() + n + 1, n, buffer.data()));
    EXPECT_EQ(buffer, ConvertPageBytes(page));
  }
}

}  // namespace
