// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

#include "FileStream.h"

#include "Exceptions.h"

TFileStream::TFileStream(std::string name, std::string_view entry) : name_(std::move(name)) {
  // A given entry only replaces the lookup; the error messages still use name_.
  const int error = entry.empty() ? file_.Open(name_) : file_.OpenEntry(entry);
  if (error != 0) throw EFOpenError("Cannot open file " + name_);
}

std::size_t TFileStream::Read(void* buffer, std::size_t count) {
  int error = 0;
  const std::size_t got = file_.Read(buffer, count, error);
  // A failure part-way through loses the count, even if some bytes have already reached the
  // buffer.
  if (error != 0) throw EReadError("Read error on " + name_);
  return got;
}
