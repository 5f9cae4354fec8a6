// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The largest page file that loads, in bytes (32,758, not 32,768).
inline constexpr std::size_t kMaxPageBytes = 32758;

// Turns a page file's bytes into display text: every line end (CR LF, LF, CR) becomes CR LF,
// the text stops at the first NUL, 0xEC LF vanishes, every other byte stays as it is.
// `out` must hold 2 * size bytes and not overlap the input. Returns the length of the text.
std::size_t ConvertPageBytes(const char* in, std::size_t size, char* out);

std::string ConvertPageBytes(std::string_view bytes);
