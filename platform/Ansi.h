// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <string>
#include <string_view>

// Conversions between the program's single-byte text (the Windows-1252 form of the ANSI set) and
// Qt's strings. Every byte maps to one character; the five bytes Windows leaves undefined map to
// the code point of the same value, so nothing is lost either way.
QString AnsiToQString(std::string_view bytes);

// The inverse; a character outside the set becomes '?'.
std::string QStringToAnsi(const QString& text);
