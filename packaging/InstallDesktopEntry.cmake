# SPDX-FileCopyrightText: 2026 The Versewell developers
# SPDX-License-Identifier: MIT

# Runs at install time rather than at configure time, since `cmake --install --prefix` and
# a packager choose the prefix only then, and the entry has to name the folder the pages land in.
# Expects VERSEWELL_BINDIR, VERSEWELL_DATADIR, VERSEWELL_MANDIR, VERSEWELL_DESKTOP_TEMPLATES and
# VERSEWELL_DESKTOP_WORK from the install rule.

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
desktop_exec(VERSEWELL_EXEC "${full_BINDIR}/versewell")
desktop_exec(VERSEWELL_BRITISH_EXEC "${full_BINDIR}/versewell-british")
set(VERSEWELL_PAGES_DIR "${full_DATADIR}/versewell/pages")
set(VERSEWELL_BRITISH_PAGES_DIR "${full_DATADIR}/versewell/pages-british")

# One work file per destination: several installs of one build may run at once.
string(MD5 key "$ENV{DESTDIR}|${CMAKE_INSTALL_PREFIX}")
# The British entry starts the program by a name of its own, which Qt gives its windows as the
# instance name of their X window class, so that a dock tells them from the American entry's.
# Links, made here and installed as links, with the manual page under that name too.
set(links "${VERSEWELL_DESKTOP_WORK}/${key}/links")
file(MAKE_DIRECTORY "${links}")
file(CREATE_LINK versewell "${links}/versewell-british" SYMBOLIC)
file(CREATE_LINK versewell.1 "${links}/versewell-british.1" SYMBOLIC)
file(INSTALL DESTINATION "${full_BINDIR}" TYPE FILE FILES "${links}/versewell-british")
file(INSTALL DESTINATION "${full_MANDIR}/man1" TYPE FILE FILES "${links}/versewell-british.1")

foreach(template ${VERSEWELL_DESKTOP_TEMPLATES})
  get_filename_component(name "${template}" NAME_WLE)
  set(entry "${VERSEWELL_DESKTOP_WORK}/${key}/${name}")
  configure_file("${template}" "${entry}" @ONLY)
  file(INSTALL DESTINATION "${full_DATADIR}/applications" TYPE FILE FILES "${entry}")
endforeach()
