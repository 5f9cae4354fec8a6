// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>
#include <string>
#include <string_view>

// Reads a page file whole from the current directory and returns its display text. `entry`,
// when given, is the name as the directory spells it, found by an earlier lookup.
// Raises EFOpenError when it cannot be opened, EOutOfResources "Text greater than 32K" for a
// file over the size limit (before a byte is read), EOutOfMemory when the text has no room,
// and EReadError when the read fails.
std::string ReadPageText(const std::string& name, std::string_view entry = {});

// Reads a page the way a button's load does: a check handle on the name is opened first, so a
// missing or unreadable page fails with EInOutError and its I/O message; then the text is read
// (ReadPageText) and handed to `use`; then the check handle is closed, also when a step failed.
// Both opens are closed before it returns.
void ReadPage(const std::string& name, const std::function<void(std::string_view text)>& use);
