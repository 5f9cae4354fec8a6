// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

#include "Startup.h"

// Only the program's own name is read: a dock tells the British entry's windows by it.
int main(int argc, char** argv) { return RunVersewell(argc > 0 ? argv[0] : nullptr); }
