# SPDX-FileCopyrightText: 2026 The Versewell developers
# SPDX-License-Identifier: MIT
# Sourced by the shell scripts that lay out, start or check the page sets: readers of
# data/page-names.txt and data/page-sets.txt, relative to the tree this file is in.

page_data=$(cd "$(dirname "${BASH_SOURCE[0]}")/../data" && pwd)

# The 54 page names, one a line.
page_names() { grep -v -e '^#' -e '^$' "$page_data/page-names.txt"; }

# The page sets' lines, fields split at "|" as page-sets.txt describes them. Read one into the
# variables set_name, set_folder, set_installed, set_entry, set_own, set_title, set_comment,
# set_keywords and set_program with: while read_page_set; do ...; done < <(page_sets)
page_sets() { grep -v -e '^#' -e '^$' "$page_data/page-sets.txt"; }
read_page_set() {
  IFS='|' read -r set_name set_folder set_installed set_entry set_own set_title set_comment \
    set_keywords set_program
}

# page_set NAME: reads the set of that name into the set_ variables; fails when there is none.
page_set() {
  local wanted=$1
  while read_page_set; do
    [ "$set_name" = "$wanted" ] && return 0
  done < <(page_sets)
  return 1
}

# page_source PAGE: where the set read last takes PAGE from, under data/ ("british/A.1",
# "./Scroll.Txt"): its own folder for a rhyme list or a help page of its own, else the first
# set's folder.
page_source() {
  local page=$1 first
  if [[ $page != *.Txt ]] || [ "$set_own" = all ] || [[ " $set_own " == *" $page "* ]]; then
    echo "$set_folder/$page"
  else
    first=$(page_sets | sed -n 1p | cut -d'|' -f2)
    echo "$first/$page"
  fi
}
