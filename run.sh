#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Versewell developers
# SPDX-License-Identifier: MIT
# Installs what building and running need, builds the program and starts it on the pages in
# data/, or with `./run.sh british` on the British set. Needs a display; without one the program
# says so on one line and exits with code 1.
set -euo pipefail
cd "$(dirname "$0")"
build=${BUILD:-build}
set_name=${1:-american}
case $set_name in
  american | british) ;;
  *) echo "usage: ./run.sh [american|british]" >&2; exit 2 ;;
esac

scripts/setup.sh run
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DVERSEWELL_TESTS=OFF -DVERSEWELL_BENCH=OFF >/dev/null
cmake --build "$build" -j "${JOBS:-$(nproc)}" --target versewell
bin=$(cd "$build/app" && pwd)/versewell
pages=data
if [ "$set_name" = british ]; then
  # The British lists and help pages of data/british/, with the help pages both sets share from
  # data/, linked into one folder so that an edit of data/ shows as it does in the American set.
  pages=$build/pages-british
  rm -rf "$pages"
  mkdir -p "$pages"
  for page in "$PWD"/data/*.Txt "$PWD"/data/british/*; do ln -sf "$page" "$pages/"; done
fi
cd "$pages"
exec "$bin"
