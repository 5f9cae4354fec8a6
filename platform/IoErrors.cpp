// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

#include "IoErrors.h"

#include <cerrno>
#include <string_view>

#include "Exceptions.h"

namespace {

// Pairs one I/O error code with its fixed text.
struct CodeMessage {
  int code;
  std::string_view message;
};

constexpr CodeMessage kMessages[] = {
    {IoError::kFileNotFound, "File not found"},
    {IoError::kInvalidFilename, "Invalid filename"},
    {IoError::kTooManyOpenFiles, "Too many open files"},
    {IoError::kAccessDenied, "File access denied"},
    {IoError::kInvalidDrive, "Invalid drive"},
    {IoError::kReadBeyondEnd, "Read beyond end of file"},
    {IoError::kDiskFull, "Disk full"},
    {IoError::kInvalidNumericInput, "Invalid numeric input"},
};

}  // namespace

// Looks the code up row by row; a code with no row still gets a text, so 7 reads "I/O error 7".
std::string InOutErrorMessage(int code) {
  for (const auto& row : kMessages)
    if (row.code == code) return std::string(row.message);
  return "I/O error " + std::to_string(code);
}

int InOutErrorCode(int errnoValue) {
  // Several errno values share one code, so the mapping cannot be turned back.
  switch (errnoValue) {
    case ENOENT:
      return IoError::kFileNotFound;
    case ENOTDIR:
      return IoError::kInvalidFilename;
    case EMFILE:
    case ENFILE:
      return IoError::kTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EISDIR:
    case ENXIO:  // opening a socket, or a device with nothing behind it
      return IoError::kAccessDenied;
    case ENOSPC:
      return IoError::kDiskFull;
    default:
      // An errno with no case above keeps its number: 28 would give 1028.
      return IoError::kOtherErrnoBase + errnoValue;
  }
}

// Takes an I/O error code, not an errno: callers convert with InOutErrorCode first, or EACCES, 13
// on Linux, would read "I/O error 13".
EInOutError::EInOutError(int errorCode)
    : Exception(InOutErrorMessage(errorCode)), errorCode_(errorCode) {}
