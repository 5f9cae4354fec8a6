#include "PageText.h"

namespace {
constexpr unsigned char kNul = 0x00;
constexpr unsigned char kLf = 0x0A;
constexpr unsigned char kCr = 0x0D;
constexpr unsigned char kJoin = 0xEC;  // 0xEC LF joins two lines into one

// Bytes that need a look; everything else is copied as it is.
constexpr bool IsSpecial(unsigned char c) { return c == kNul || c == kLf || c == kCr || c == kJoin; }
}  // namespace

std::size_t ConvertPageBytes(const char* in, std::size_t size, char* out) {
  const auto* p = reinterpret_cast<const unsigned char*>(in);
  std::size_t i = 0, o = 0;
  while (i < size) {
    unsigned char c = p[i];
    if (!IsSpecial(c)) {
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
