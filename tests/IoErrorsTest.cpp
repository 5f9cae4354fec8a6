// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <cerrno>

#include "Exceptions.h"
#include "IoErrors.h"

// Turns errno values into codes with InOutErrorCode and checks the EInOutError built from each,
// then asks InOutErrorMessage for codes no row yields.
TEST(InOutError, MessagesAndErrnoMapping) {
  struct Row {
    int errnoValue;
    int code;
    const char* message;
  };
  // An errno without a code of its own becomes 1000 plus its value: EIO, 5 on Linux, gives 1005.
  const Row rows[] = {
      {ENOENT, 2, "File not found"},      {EMFILE, 4, "Too many open files"},
      {ENFILE, 4, "Too many open files"}, {EACCES, 5, "File access denied"},
      {EPERM, 5, "File access denied"},   {EISDIR, 5, "File access denied"},
      {ENOTDIR, 3, "Invalid filename"},   {EIO, 1005, "I/O error 1005"},
      {ELOOP, 1000 + ELOOP, nullptr},
  };
  for (const Row& row : rows) {
    EInOutError error(InOutErrorCode(row.errnoValue));
    EXPECT_EQ(error.ErrorCode(), row.code) << row.errnoValue;
    // ELOOP's number varies by platform, so its row fixes no text.
    if (row.message) {
      EXPECT_EQ(error.Message(), row.message);
    }
  }
  EXPECT_EQ(InOutErrorMessage(15), "Invalid drive");
  EXPECT_EQ(InOutErrorMessage(100), "Read beyond end of file");
  EXPECT_EQ(InOutErrorMessage(101), "Disk full");
  EXPECT_EQ(InOutErrorMessage(106), "Invalid numeric input");
  // Code 7 has no text of its own, so the generic one carries the number.
  EXPECT_EQ(InOutErrorMessage(7), "I/O error 7");
}
