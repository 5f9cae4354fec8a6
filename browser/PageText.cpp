#include "PageText.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr char kLf = '\n', kCr = '\r';
constexpr char kJoin = '\xec';  // 0xEC LF joins two lines into one

// The first `c` in [from, end), else end.
const char* Next(const char* from, const char* end, char c) {
  const void* at = std::memchr(from, c, static_cast<std::size_t>(end - from));
  return at ? static_cast<const char*>(at) : end;
}

}  // namespace

// Most of a page is bytes that stay as they are: the text is copied in runs up to the next CR,
// LF or 0xEC, each found by memchr, and only those bytes go through the rules one by one.
std::size_t ConvertPageBytes(const char* in, std::size_t size, char* out) {
  const char* const end = Next(in, in + size, '\0');  // a NUL ends the text
  const char* p = in;
  char* o = out;
  const char *cr = Next(p, end, kCr), *lf = Next(p, end, kLf), *join = Next(p, end, kJoin);
  for (;;) {
    const char* rule = std::min({cr, lf, join});
    o = std::copy(p, rule, o);
    p = rule;
    if (p == end) break;
    while (p < end && (*p == kCr || *p == kLf || *p == kJoin)) {
      const bool lfNext = p + 1 < end && p[1] == kLf;
      if (*p == kJoin) {
        if (lfNext)
          p += 2;
        else
          *o++ = *p++;
        continue;
      }
      p += (*p == kCr && lfNext) ? 2 : 1;  // CR LF is one line end, LF or CR alone one each
      *o++ = kCr;
      *o++ = kLf;
    }
    if (cr < p) cr = Next(p, end, kCr);
    if (lf < p) lf = Next(p, end, kLf);
    if (join < p) join = Next(p, end, kJoin);
  }
  return static_cast<std::size_t>(o - out);
}

std::string ConvertPageBytes(std::string_view bytes) {
  std::string out(2 * bytes.size(), '\0');
  out.resize(ConvertPageBytes(bytes.data(), bytes.size(), out.data()));
  return out;
}
