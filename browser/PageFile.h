// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <string_view>

// Reads a page file whole from the current directory and returns its display text. `entry`,
// when given, is the name as the directory spells it, found by an earlier lookup.
// Raises EFOpenError when it cannot be opened, EOutOfResources "Text greater than 32K" for a
// file over the size limit (before a byte is read), EOutOfMemory when the text has no room,
// and EReadError when the read fails.
std::string ReadPageText(const std::string& name, std::string_view entry = {});
