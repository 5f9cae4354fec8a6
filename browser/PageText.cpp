#include "PageText.h"

#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {
constexpr unsigned char kNul = 0x00;
constexpr unsigned char kLf = 0x0A;
constexpr unsigned char kCr = 0x0D;
constexpr unsigned char kJoin = 0xEC;  // 0xEC LF joins two lines into one

// A block of the input, and where its bytes are a CR, an LF, and a NUL or 0xEC: bit k for
// byte k.
constexpr std::size_t kBlock = 32;
struct BlockBits {
  std::uint32_t cr, lf, rest;
};

#if defined(__SSE2__)
BlockBits Classify(const unsigned char* p) {
  BlockBits bits{0, 0, 0};
  for (unsigned half = 0; half < 2; ++half) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * half));
    const auto is = [&](unsigned char c) {
      return _mm_cmpeq_epi8(bytes, _mm_set1_epi8(static_cast<char>(c)));
    };
    const auto mask = [&](__m128i m) {
      return static_cast<std::uint32_t>(_mm_movemask_epi8(m)) << (16 * half);
    };
    bits.cr |= mask(is(kCr));
    bits.lf |= mask(is(kLf));
    bits.rest |= mask(_mm_or_si128(is(kNul), is(kJoin)));
  }
  return bits;
}
#else
BlockBits Classify(const unsigned char* p) {
  BlockBits bits{0, 0, 0};
  for (unsigned k = 0; k < kBlock; ++k) {
    bits.cr |= std::uint32_t{p[k] == kCr} << k;
    bits.lf |= std::uint32_t{p[k] == kLf} << k;
    bits.rest |= std::uint32_t{p[k] == kNul || p[k] == kJoin} << k;
  }
  return bits;
}
#endif
}  // namespace

// Most of a page comes out as it goes in: ordinary bytes and CR LF pairs. Blocks are
// copied whole up to the first byte that changes the text (a lone CR or LF, a NUL, an 0xEC),
// which the byte rules below then take.
std::size_t ConvertPageBytes(const char* in, std::size_t size, char* out) {
  const auto* p = reinterpret_cast<const unsigned char*>(in);
  std::size_t i = 0, o = 0;
  while (i < size) {
    // Where the two share a buffer the output here is more than a block behind the input, so
    // a whole block written never reaches a byte still unread.
    if (size - i >= kBlock) {
      const BlockBits bits = Classify(p + i);
      // No step ends between a CR and its LF, so an LF first in a block stands alone; a CR
      // last in one counts as a change and goes to the byte rules beside its LF.
      const std::uint32_t changes =
          (bits.lf & ~(bits.cr << 1)) | (bits.cr & ~(bits.lf >> 1)) | bits.rest;
      std::memcpy(out + o, in + i, kBlock);
      if (changes == 0) {
        i += kBlock;
        o += kBlock;
        continue;
      }
      // The bytes written past the change are written over by what follows, or lie past the
      // end of the text.
      const auto n = static_cast<std::size_t>(std::countr_zero(changes));
      i += n;
      o += n;
    }

    const unsigned char c = p[i];
    if (c != kNul && c != kLf && c != kCr && c != kJoin) {
      out[o++] = static_cast<char>(c);
      ++i;
      continue;
    }
    if (c == kNul) break;
    if (c == kJoin) {
      if (i + 1 < size && p[i + 1] == kLf) {
        i += 2;
      } else {
        out[o++] = static_cast<char>(c);
        ++i;
      }
      continue;
    }
    if (c == kLf) {
      // Blank lines of a file with LF ends, eight at a time; the output stays behind the input
      // read so far.
      static constexpr char kLfs[] = "\n\n\n\n\n\n\n\n";
      static constexpr char kCrLfs[] = "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n";
      while (size - i >= 8 && std::memcmp(in + i, kLfs, 8) == 0) {
        std::memcpy(out + o, kCrLfs, 16);
        i += 8;
        o += 16;
      }
      if (i == size || p[i] != kLf) continue;
    }
    // A line end: CR LF counts once, LF and CR alone each once.
    i += (c == kCr && i + 1 < size && p[i + 1] == kLf) ? 2 : 1;
    out[o++] = '\r';
    out[o++] = '\n';
  }
  return o;
}

std::string ConvertPageBytes(std::string_view bytes) {
  std::string out(2 * bytes.size(), '\0');
  out.resize(ConvertPageBytes(bytes.data(), bytes.size(), out.data()));
  return out;
}
