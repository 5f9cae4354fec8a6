#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Versewell developers
# SPDX-License-Identifier: MIT
# build-deb.sh [OUT_DIR]: builds the Debian package with dpkg-buildpackage from a copy of the
# source tree in OUT_DIR (default build-pkg/), where the .deb lands; prints the .deb's path.
# dpkg-buildpackage writes beside the tree it builds, hence the copy.
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
out=$(mkdir -p "${1:-$src/build-pkg}" && cd "${1:-$src/build-pkg}" && pwd)

# What debian/control asks for building, as a build machine installs it, and nothing more.
"$src/scripts/setup.sh" build-dep >&2
version=$(dpkg-parsechangelog -l "$src/debian/changelog" -S Version)
arch=$(dpkg --print-architecture)
tree=$out/versewell-$version
rm -rf "$tree" "$out"/versewell*_"$version"_*
"$src/packaging/copy-tree.sh" "$src" "$tree"

(cd "$tree" && DEB_BUILD_OPTIONS="parallel=${JOBS:-$(nproc)}" \
  dpkg-buildpackage -b -uc -us >"$out/build.log" 2>&1) || {
  tail -n 40 "$out/build.log" >&2
  echo "build-deb: dpkg-buildpackage failed; all of its output is in $out/build.log" >&2
  exit 1
}
rm -rf "$tree"
echo "$out/versewell_${version}_$arch.deb"
