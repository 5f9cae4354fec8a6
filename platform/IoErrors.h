// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

// I/O error codes as the old run-time library numbered them. POSIX errno values map onto the
// named conditions; any other errno e gets the code kOtherErrnoBase + e, so that it never
// collides with a named code and stays the same from run to run ("I/O error 1005" is EIO).
namespace IoError {
inline constexpr int kFileNotFound = 2;
inline constexpr int kInvalidFilename = 3;
inline constexpr int kTooManyOpenFiles = 4;
inline constexpr int kAccessDenied = 5;
inline constexpr int kInvalidDrive = 15;
inline constexpr int kReadBeyondEnd = 100;
inline constexpr int kDiskFull = 101;
inline constexpr int kInvalidNumericInput = 106;
inline constexpr int kOtherErrnoBase = 1000;
}  // namespace IoError

// The message of an I/O error code: "File not found", ..., else "I/O error <code>".
std::string InOutErrorMessage(int code);

// The I/O error code of a POSIX errno value.
int InOutErrorCode(int errnoValue);
