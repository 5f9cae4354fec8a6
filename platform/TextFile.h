// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

#include "FileSystem.h"

// A text file of the run-time library, used here only to open a file by name for reading and
// close it again. Failures raise EInOutError with the code's message.
class TTextFile {
 public:
  explicit TTextFile(std::string name) : name_(std::move(name)) {}

  void Reset();  // open for reading: read only, shared
  void Close();
  // The name the directory holds the open file under, which may differ from ours in case.
  const std::string& Entry() const { return file_.Entry(); }

 private:
  std::string name_;
  FileSystem::File file_;
};
