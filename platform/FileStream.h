// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FileSystem.h"

// A read-only byte stream on a file opened by name, shared with other opens of it.
class TFileStream {
 public:
  // Opens `name` from the current directory, or, when a lookup has already found it, `entry`,
  // the name as the directory spells it, so that the folder is not scanned again. Raises
  // EFOpenError "Cannot open file <name>" when it cannot be opened.
  explicit TFileStream(std::string name, std::string_view entry = {});

  // Bytes from the read position (the start) to the end, as the file system had them at the open.
  std::int64_t Size() const { return file_.Size(); }
  // Reads `count` bytes, or fewer when the file ends first; returns how many came. A failed read
  // raises EReadError "Read error on <name>".
  std::size_t Read(void* buffer, std::size_t count);

 private:
  std::string name_;
  FileSystem::File file_;
};
