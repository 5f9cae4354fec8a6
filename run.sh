#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Versewell developers
# SPDX-License-Identifier: MIT
# Installs what building and running need, builds the program and starts it on the pages in
# data/, or with `./run.sh NAME` on another page set of data/page-sets.txt (british: the British
# lists). Needs a display; without one the program says so on one line and exits with code 1.
set -euo pipefail
cd "$(dirname "$0")"
source packaging/page-sets.sh
build=${BUILD:-build}
first=$(page_sets | sed -n 1p | cut -d'|' -f1)
if ! page_set "${1:-$first}"; then
  echo "usage: ./run.sh [$(page_sets | cut -d'|' -f1 | paste -s -d'|')]" >&2
  exit 2
fi

scripts/setup.sh run
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DVERSEWELL_TESTS=OFF -DVERSEWELL_BENCH=OFF >/dev/null
cmake --build "$build" -j "${JOBS:-$(nproc)}" --target versewell
bin=$(cd "$build/app" && pwd)/versewell
pages=data/$set_folder
if [ "$set_name" != "$first" ]; then
  # The set's own pages and the help pages it shares with the first set, linked into one folder
  # so that an edit of a page in data/ shows as it does in the first set.
  pages=$build/$set_installed
  rm -rf "$pages"
  mkdir -p "$pages"
  while read -r page; do ln -s "$PWD/data/$(page_source "$page")" "$pages/$page"; done < <(page_names)
fi
cd "$pages"
exec "$bin"
