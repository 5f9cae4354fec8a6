# SPDX-FileCopyrightText: 2026 The Versewell developers
# SPDX-License-Identifier: MIT

# Runs at install time rather than at configure time, since `cmake --install --prefix` and
# a packager choose the prefix only then, and the entry has to name the folder the pages land in.
# Expects VERSEWELL_BINDIR, VERSEWELL_DATADIR, VERSEWELL_MANDIR, VERSEWELL_PAGE_DATA,
# VERSEWELL_DESKTOP_TEMPLATE and VERSEWELL_DESKTOP_WORK from the install rule. One entry for each
# page set.

# The install script runs with no project, hence with the old policies.
cmake_policy(VERSION 3.25)

foreach(kind BINDIR DATADIR MANDIR)
  set(dir "${VERSEWELL_${kind}}")
  if(NOT IS_ABSOLUTE "${dir}")
    set(dir "${CMAKE_INSTALL_PREFIX}/${dir}")
  endif()
  set(full_${kind} "${dir}")
endforeach()

# Exec splits on spaces unless the program is quoted; Path takes the value as it is.
function(desktop_exec out program)
  if(program MATCHES "[^A-Za-z0-9_./+-]")
    string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" quoted "${program}")
    string(REPLACE "\\" "\\\\" quoted "${quoted}")
    set(program "\"${quoted}\"")
  endif()
  set(${out} "${program}" PARENT_SCOPE)
endfunction()
include("${CMAKE_CURRENT_LIST_DIR}/PageSets.cmake")
versewell_read_page_sets("${VERSEWELL_PAGE_DATA}")

# One work file per destination: several installs of one build may run at once.
string(MD5 key "$ENV{DESTDIR}|${CMAKE_INSTALL_PREFIX}")
set(links "${VERSEWELL_DESKTOP_WORK}/${key}/links")
file(MAKE_DIRECTORY "${links}")
foreach(set IN LISTS VERSEWELL_PAGE_SETS)
  set(VERSEWELL_PROGRAM "${VERSEWELL_SET_${set}_PROGRAM}")
  # Another set's entry starts the program by a name of its own, which Qt gives its windows as
  # the instance name of their X window class: a link, with the manual page under that name too.
  if(NOT VERSEWELL_PROGRAM STREQUAL "versewell")
    file(CREATE_LINK versewell "${links}/${VERSEWELL_PROGRAM}" SYMBOLIC)
    file(CREATE_LINK versewell.1 "${links}/${VERSEWELL_PROGRAM}.1" SYMBOLIC)
    file(INSTALL DESTINATION "${full_BINDIR}" TYPE FILE FILES "${links}/${VERSEWELL_PROGRAM}")
    file(INSTALL DESTINATION "${full_MANDIR}/man1" TYPE FILE
      FILES "${links}/${VERSEWELL_PROGRAM}.1")
  endif()
  desktop_exec(VERSEWELL_EXEC "${full_BINDIR}/${VERSEWELL_PROGRAM}")
  set(VERSEWELL_PAGES_DIR "${full_DATADIR}/versewell/${VERSEWELL_SET_${set}_INSTALLED}")
  set(VERSEWELL_NAME "${VERSEWELL_SET_${set}_TITLE}")
  set(VERSEWELL_COMMENT "${VERSEWELL_SET_${set}_COMMENT}")
  # Each ends in a semicolon, as the entry's lists do.
  string(REGEX REPLACE "([^ ]+) *" "\\1;" VERSEWELL_KEYWORDS "${VERSEWELL_SET_${set}_KEYWORDS}")
  set(entry "${VERSEWELL_DESKTOP_WORK}/${key}/${VERSEWELL_SET_${set}_ENTRY}.desktop")
  configure_file("${VERSEWELL_DESKTOP_TEMPLATE}" "${entry}" @ONLY)
  file(INSTALL DESTINATION "${full_DATADIR}/applications" TYPE FILE FILES "${entry}")
endforeach()
