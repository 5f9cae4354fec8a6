# Runs at install time rather than at configure time, since `cmake --install --prefix` and
# a packager choose the prefix only then, and the entry has to name the folder the pages land in.
# Expects VERSEWELL_BINDIR, VERSEWELL_DATADIR, VERSEWELL_PAGE_DATA, VERSEWELL_DESKTOP_TEMPLATE and
# VERSEWELL_DESKTOP_WORK from the install rule. One entry for each page set.

# The install script runs with no project, hence with the old policies.
cmake_policy(VERSION 3.25)

foreach(kind BINDIR DATADIR)
  set(dir "${VERSEWELL_${kind}}")
  if(NOT IS_ABSOLUTE "${dir}")
    set(dir "${CMAKE_INSTALL_PREFIX}/${dir}")
  endif()
  set(full_${kind} "${dir}")
endforeach()

set(VERSEWELL_EXEC "${full_BINDIR}/versewell")
# Exec splits on spaces unless the program is quoted; Path takes the value as it is.
if(VERSEWELL_EXEC MATCHES "[^A-Za-z0-9_./+-]")
  string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" quoted "${VERSEWELL_EXEC}")
  string(REPLACE "\\" "\\\\" quoted "${quoted}")
  set(VERSEWELL_EXEC "\"${quoted}\"")
endif()
include("${CMAKE_CURRENT_LIST_DIR}/PageSets.cmake")
versewell_read_page_sets("${VERSEWELL_PAGE_DATA}")

# One work file per destination: several installs of one build may run at once.
string(MD5 key "$ENV{DESTDIR}|${CMAKE_INSTALL_PREFIX}")
foreach(set IN LISTS VERSEWELL_PAGE_SETS)
  set(VERSEWELL_PAGES_DIR "${full_DATADIR}/versewell/${VERSEWELL_SET_${set}_INSTALLED}")
  set(VERSEWELL_NAME "${VERSEWELL_SET_${set}_TITLE}")
  set(VERSEWELL_COMMENT "${VERSEWELL_SET_${set}_COMMENT}")
  # Each ends in a semicolon, as the entry's lists do.
  string(REGEX REPLACE "([^ ]+) *" "\\1;" VERSEWELL_KEYWORDS "${VERSEWELL_SET_${set}_KEYWORDS}")
  set(entry "${VERSEWELL_DESKTOP_WORK}/${key}/${VERSEWELL_SET_${set}_ENTRY}.desktop")
  configure_file("${VERSEWELL_DESKTOP_TEMPLATE}" "${entry}" @ONLY)
  file(INSTALL DESTINATION "${full_DATADIR}/applications" TYPE FILE FILES "${entry}")
endforeach()
