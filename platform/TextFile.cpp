// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

#include "TextFile.h"

#include "Exceptions.h"
#include "IoErrors.h"

// Opens and closes one named file, raising nonzero error codes as EInOutError; Reset closes first,
// so it can be repeated.
void TTextFile::Reset() {
  Close();
  if (const int error = file_.Open(name_)) throw EInOutError(InOutErrorCode(error));
}

void TTextFile::Close() {
  if (const int error = file_.Close()) throw EInOutError(InOutErrorCode(error));
}
