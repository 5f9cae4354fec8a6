// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

#include "PageText.h"

#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr char kLf = '\n', kCr = '\r';
constexpr char kJoin = '\xec';  // 0xEC LF joins two lines into one

constexpr bool IsRuleByte(char c) { return c == '\0' || c == kCr || c == kLf || c == kJoin; }

// Copies the bytes up to the next one a rule acts on, or to the end.
void CopyPlain(const char*& p, const char* end, char*& o) {
#if defined(__SSE2__)
  // Sixteen bytes at a time, stored whole even when the run ends inside them: `out` has room for
  // twice the input, and the bytes past the run are written over by what follows.
  const __m128i nul = _mm_setzero_si128(), cr = _mm_set1_epi8(kCr), lf = _mm_set1_epi8(kLf),
                join = _mm_set1_epi8(kJoin);
  while (end - p >= 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(o), bytes);
    const __m128i rules =
        _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, nul), _mm_cmpeq_epi8(bytes, cr)),
                     _mm_or_si128(_mm_cmpeq_epi8(bytes, lf), _mm_cmpeq_epi8(bytes, join)));
    if (const auto marks = static_cast<unsigned>(_mm_movemask_epi8(rules)); marks != 0) {
      const int plain = std::countr_zero(marks);
      p += plain;
      o += plain;
      return;
    }
    p += 16;
    o += 16;
  }
#endif
  while (p < end && !IsRuleByte(*p)) *o++ = *p++;
}

// Takes the bytes the rules act on for as long as they follow one another, as they do in a page
// of blank lines. False when a NUL ends the text.
bool TakeRuleBytes(const char*& p, const char* end, char*& o) {
  while (p < end) {
    if (*p == kLf) {
      ++p;
    } else if (*p == kCr) {
      p += (p + 1 < end && p[1] == kLf) ? 2 : 1;  // CR LF is one line end, CR alone one
    } else if (*p == kJoin) {
      if (p + 1 < end && p[1] == kLf)
        p += 2;
      else
        *o++ = *p++;
      continue;
    } else {
      return *p != '\0';
    }
    *o++ = kCr;
    *o++ = kLf;
  }
  return true;
}

}  // namespace

// One pass over the bytes: each run that stays as it is is copied, and each byte a rule acts on
// taken by itself.
std::size_t ConvertPageBytes(const char* in, std::size_t size, char* out) {
  const char* p = in;
  const char* const end = in + size;
  char* o = out;
  while (p < end) {
    CopyPlain(p, end, o);
    if (!TakeRuleBytes(p, end, o)) break;
  }
  return static_cast<std::size_t>(o - out);
}

std::string ConvertPageBytes(std::string_view bytes) {
  std::string out(2 * bytes.size(), '\0');
  out.resize(ConvertPageBytes(bytes.data(), bytes.size(), out.data()));
  return out;
}
