// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

#include "Ansi.h"

#include <array>

namespace {

// 0x80 to 0x9F; the rest of the set is Latin-1.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Outside 0x80 to 0x9F the byte's value is itself the code point, so only those 32 go through the
// table: 0x80 gives U+20AC, while 0xE9 stays U+00E9.
char16_t ToUnicode(unsigned char byte) {
  return (byte >= 0x80 && byte <= 0x9F) ? kHighControls[byte - 0x80] : char16_t(byte);
}

}  // namespace

QString AnsiToQString(std::string_view bytes) {
  QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
  QChar* out = text.data();
  // A plain char may be signed; without the cast, 0x80 could arrive as a negative number and miss
  // the table.
  for (char byte : bytes) *out++ = QChar(ToUnicode(static_cast<unsigned char>(byte)));
  return text;
}

std::string QStringToAnsi(const QString& text) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(text.size()));
  for (QChar ch : text) {
    char16_t u = ch.unicode();
    char byte = '?';
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
      byte = static_cast<char>(u);
    } else {
      // Searches the table backwards, from character to byte: U+2026 sits at index 5 and becomes
      // 0x85. U+0085 is not in the table, so it keeps the '?'.
      for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == u) byte = static_cast<char>(0x80 + i);
    }
    bytes.push_back(byte);
  }
  return bytes;
}
