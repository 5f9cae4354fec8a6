# SPDX-FileCopyrightText: 2026 The Versewell developers
# SPDX-License-Identifier: MIT

# Read by CTest before it runs the tests of a sanitizer build: every test, and every program a
# test starts, inherits these options. Leaks of the program's own still fail.
set(ENV{LSAN_OPTIONS} "suppressions=${CMAKE_CURRENT_LIST_DIR}/leaks.supp:print_suppressions=0:$ENV{LSAN_OPTIONS}")
