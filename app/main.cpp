// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

#include "Startup.h"

int main() { return RunVersewell(); }
