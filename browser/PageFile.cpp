// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

#include "PageFile.h"

#include <memory>
#include <new>

#include "Exceptions.h"
#include "FileStream.h"
#include "PageText.h"
#include "TextFile.h"

std::string ReadPageText(const std::string& name, std::string_view entry) {
  TFileStream stream(name, entry);
  const std::int64_t size = stream.Size();
  if (size < 0 || size > static_cast<std::int64_t>(kMaxPageBytes))
    throw EOutOfResources("Text greater than 32K");
  const auto length = static_cast<std::size_t>(size);

  // Each byte can become two characters. The file's bytes are read once and converted once,
  // so their buffer is not cleared first.
  std::unique_ptr<char[]> bytes;
  std::string text;
  try {
    bytes = std::make_unique_for_overwrite<char[]>(length);
    text.resize(2 * length);
  } catch (const std::bad_alloc&) {
    throw EOutOfMemory("Out of memory");
  }
  const std::size_t got = stream.Read(bytes.get(), length);
  text.resize(ConvertPageBytes(bytes.get(), got, text.data()));
  return text;
}

void ReadPage(const std::string& name, const std::function<void(std::string_view text)>& use) {
  // When the read fails, the check handle's destructor closes it quietly, so the read's failure
  // is the one reported.
  TTextFile check(name);
  check.Reset();
  // The stream opens the entry the check handle found, so a folder is scanned once a read.
  use(ReadPageText(name, check.Entry()));
  check.Close();
}
