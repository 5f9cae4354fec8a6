# SPDX-FileCopyrightText: 2026 The Versewell developers
# SPDX-License-Identifier: MIT

# Runs at install time rather than at configure time, since `cmake --install --prefix` and
# a packager choose the prefix only then, and the entry has to name the folder the pages land in.
# Expects VERSEWELL_BINDIR, VERSEWELL_DATADIR, VERSEWELL_DESKTOP_TEMPLATES and
# VERSEWELL_DESKTOP_WORK from the install rule.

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
set(VERSEWELL_PAGES_DIR "${full_DATADIR}/versewell/pages")
set(VERSEWELL_BRITISH_PAGES_DIR "${full_DATADIR}/versewell/pages-british")

# One work file per destination: several installs of one build may run at once.
string(MD5 key "$ENV{DESTDIR}|${CMAKE_INSTALL_PREFIX}")
foreach(template ${VERSEWELL_DESKTOP_TEMPLATES})
  get_filename_component(name "${template}" NAME_WLE)
  set(entry "${VERSEWELL_DESKTOP_WORK}/${key}/${name}")
  configure_file("${template}" "${entry}" @ONLY)
  file(INSTALL DESTINATION "${full_DATADIR}/applications" TYPE FILE FILES "${entry}")
endforeach()
