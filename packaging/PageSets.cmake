# SPDX-FileCopyrightText: 2026 The Versewell developers
# SPDX-License-Identifier: MIT
# Reads data/page-names.txt and data/page-sets.txt (which says what each field is) into:
#   VERSEWELL_PAGE_NAMES   the page names
#   VERSEWELL_PAGE_SETS    the sets' names, the first set first
#   VERSEWELL_SET_<name>_<FIELD> for FIELD in FOLDER INSTALLED ENTRY OWN TITLE COMMENT KEYWORDS
#                          PROGRAM
#   VERSEWELL_SET_<name>_SOURCES  each page's file under DATA_DIR, in the order of the names
function(versewell_read_page_sets data_dir)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${data_dir}/page-names.txt ${data_dir}/page-sets.txt)
  file(STRINGS ${data_dir}/page-names.txt names REGEX "^[^#]")
  file(STRINGS ${data_dir}/page-sets.txt rows REGEX "^[^#]")
  set(fields FOLDER INSTALLED ENTRY OWN TITLE COMMENT KEYWORDS PROGRAM)
  set(sets)
  foreach(row IN LISTS rows)
    string(REPLACE "|" ";" values "${row}")
    list(POP_FRONT values name)
    list(LENGTH values count)
    if(NOT count EQUAL 8)
      message(FATAL_ERROR "${data_dir}/page-sets.txt: '${row}' has not 9 fields")
    endif()
    foreach(field value IN ZIP_LISTS fields values)
      set(VERSEWELL_SET_${name}_${field} "${value}" PARENT_SCOPE)
      set(${field} "${value}")
    endforeach()
    if(NOT sets)
      set(first_folder ${FOLDER})
    endif()
    string(REPLACE " " ";" own "${OWN}")
    set(sources)
    foreach(page IN LISTS names)
      if(NOT page MATCHES "\\.Txt$" OR OWN STREQUAL "all" OR page IN_LIST own)
        cmake_path(SET source NORMALIZE ${data_dir}/${FOLDER}/${page})
      else()
        cmake_path(SET source NORMALIZE ${data_dir}/${first_folder}/${page})
      endif()
      list(APPEND sources ${source})
    endforeach()
    set(VERSEWELL_SET_${name}_SOURCES "${sources}" PARENT_SCOPE)
    list(APPEND sets ${name})
  endforeach()
  set(VERSEWELL_PAGE_NAMES "${names}" PARENT_SCOPE)
  set(VERSEWELL_PAGE_SETS "${sets}" PARENT_SCOPE)
endfunction()
