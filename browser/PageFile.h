#pragma once

#include <string>

// Reads a page file whole from the current directory and returns its display text.
// Raises EFOpenError when it cannot be opened, EOutOfResources "Text greater than 32K" for a
// file over the size limit (before a byte is read), EOutOfMemory when the text has no room,
// and EReadError when the read fails.
std::string ReadPageText(const std::string& name);
