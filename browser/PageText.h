#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The largest page file that loads, in bytes (32,758, not 32,768).
inline constexpr std::size_t kMaxPageBytes = 32758;

// Turns a page file's bytes into display text: every line end (CR LF, LF, CR) becomes CR LF,
// the text stops at the first NUL, 0xEC LF vanishes, every other byte stays as it is.
// `out` must hold 2 * size bytes. It may overlap the input when the input lies at
// out + size + 1 or later: the output never overtakes the byte being read.
// Returns the length of the text written.
std::size_t ConvertPageBytes(const char* in, std::size_t size, char* out);

std::string ConvertPageBytes(std::string_view bytes);
