#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Versewell developers
# SPDX-License-Identifier: MIT
# clean-root.sh DEB [WORK_DIR]: on minimal Debian 12 roots (mmdebstrap's apt variant: the
# essential packages and apt) made from the Debian sources this machine's apt uses:
#  1. installs DEB with apt, starts the installed program as its desktop entry says (Exec in
#     Path) under Xvfb, checks that it shows a rhyme list from the installed pages and that
#     File > Exit ends it with 0, then purges it and checks that nothing it brought is left;
#     then, in that root, builds the package with only its Build-Depends installed;
#  2. copies the source tree into a fresh root and checks that ./run.sh, with nothing but apt
#     and a shell to start from, builds the program and starts it; reports what that installed,
#     and what ./check.sh would install on top (with CLEAN_ROOT_CHECK=1 it runs ./check.sh too).
# Exits 77 when the Debian sources cannot be reached. Needs root (mmdebstrap, chroot, mount).
set -euo pipefail
src=$(cd "$(dirname "$0")/../.." && pwd)
[ $# -ge 1 ] || { echo "usage: clean-root.sh DEB [WORK_DIR]" >&2; exit 2; }
deb=$(realpath "$1")
roots=$(mkdir -p "${2:-$src/build-ci/roots}" && cd "${2:-$src/build-ci/roots}" && pwd)
[ "$(id -u)" -eq 0 ] || { echo "SKIP: the clean-root test needs root"; exit 77; }

# A mount namespace of our own: the /proc mounts into the roots end with this script.
if [ -z "${CLEAN_ROOT_UNSHARED:-}" ]; then
  unshare --mount --propagation private true 2>/dev/null ||
    { echo "SKIP: the clean-root test cannot make a mount namespace here (unshare --mount)"; exit 77; }
  exec env CLEAN_ROOT_UNSHARED=1 unshare --mount --propagation private bash "$0" "$@"
fi

started=$SECONDS
source "$src/tests/e2e/xsession.sh"

# The Debian 12 entries of this machine's apt sources, one-line style; others (third-party
# suites) are left out.
debian_sources() {
  local f
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    awk '$1 == "deb" { i = 2; if ($2 ~ /^\[/) while ($i !~ /\]$/) i++; if ($2 ~ /^\[/) i++
      if ($(i + 1) ~ /^bookworm(-updates|-security)?$/) {
        line = "deb " $i " " $(i + 1); for (j = i + 2; j <= NF; j++) line = line " " $j; print line } }' "$f"
  done
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    awk 'function flush() { if (types ~ /(^| )deb( |$)/) { n = split(suites, s, " ")
          for (k = 1; k <= n; k++) if (s[k] ~ /^bookworm(-updates|-security)?$/) {
            m = split(uris, u, " "); for (j = 1; j <= m; j++) print "deb " u[j] " " s[k] " " comps } }
          types = uris = suites = comps = "" }
      /^[ \t]*$/ { flush(); next } /^#/ { next }
      /^Types:/ { sub(/^Types:[ \t]*/, ""); types = $0 } /^URIs:/ { sub(/^URIs:[ \t]*/, ""); uris = $0 }
      /^Suites:/ { sub(/^Suites:[ \t]*/, ""); suites = $0 }
      /^Components:/ { sub(/^Components:[ \t]*/, ""); comps = $0 }
      END { flush() }' "$f"
  done
}
mapfile -t sources < <(debian_sources | sort -u)
[ ${#sources[@]} -gt 0 ] || { echo "SKIP: this machine's apt has no Debian 12 (bookworm) sources"; exit $SKIP; }
for line in "${sources[@]}"; do
  read -r _ uri suite _ <<<"$line"
  if ! timeout 60 /usr/lib/apt/apt-helper -o APT::Sandbox::User=root download-file \
    "${uri%/}/dists/$suite/InRelease" "$work/probe" >"$work/probe.log" 2>&1; then
    echo "SKIP: the Debian package sources cannot be reached ($uri, $suite):"
    tail -n 3 "$work/probe.log"
    exit $SKIP
  fi
done

mounted=()
# Unmounts before anything removes a root, so nothing is removed through a mount.
release_roots() {
  local m
  for m in "${mounted[@]}"; do umount -l "$m" 2>/dev/null || true; done
  mounted=()
}
trap 'release_roots; cleanup' EXIT

# new_root NAME: root becomes a fresh copy of the base root, with /proc.
new_root() {
  root=$roots/$1
  rm -rf --one-file-system "$root"
  cp -a "$roots/base" "$root"
  mount -t proc proc "$root/proc"
  mounted+=("$root/proc")
}
# in_root ROOT COMMAND...: COMMAND in ROOT, with a bare environment and the test's display.
in_root() {
  local root=$1
  shift
  chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
    DEBIAN_FRONTEND=noninteractive DISPLAY="${DISPLAY:-}" JOBS="${JOBS:-$(nproc)}" "$@"
}
# start_in_root ROOT COMMAND...: in_root in the background, as the program under test.
start_in_root() {
  start_app / bash -c "$(declare -f in_root); in_root \"\$@\"" in_root "$@"
}
# The files of ROOT that a package can leave behind, apt's and dpkg's own records aside.
snapshot() {
  (cd "$1" && find . -xdev \( -path ./proc -o -path ./tmp -o -path ./root -o -path ./run \
    -o -path ./var/cache -o -path ./var/lib/apt -o -path ./var/lib/dpkg -o -path ./var/log \) \
    -prune -o -print | sort)
}
packages_in() { in_root "$1" dpkg-query -W -f '${Installed-Size}\n' | awk '{n++; kb += $1} END {print n, kb}'; }

t=$SECONDS
rm -rf --one-file-system "$roots/base"
mmdebstrap --mode=root --variant=apt --skip=cleanup/apt/lists --quiet bookworm "$roots/base" \
  "${sources[@]}" >"$work/mmdebstrap.log" 2>&1 || die "mmdebstrap could not make the root"
read -r base_count base_kb < <(packages_in "$roots/base")
echo "clean-root: a minimal Debian 12 root, $base_count packages, in $((SECONDS - t)) s"

start_x

# 1. The package, installed with apt, started from its desktop entry, then purged.
t=$SECONDS
new_root install
snapshot "$root" >"$work/before"
cp "$deb" "$root/tmp/versewell.deb"
in_root "$root" apt-get install -y -q --no-install-recommends /tmp/versewell.deb \
  >"$work/install.log" 2>&1 || die "apt could not install the package"
read -r count kb < <(packages_in "$root")
echo "clean-root: apt installed the package and $((count - base_count - 1)) dependencies," \
  "$(((kb - base_kb) / 1024)) MB"
: >"$work/install.log"
in_root "$root" dpkg-query -L versewell | sort >"$work/files"

entry=$root/usr/share/applications/org.versewell.versewell.desktop
[ -f "$entry" ] || die "no desktop entry at ${entry#$root}"
key() { sed -n '/^\[Desktop Entry\]/,/^\[/{s/^'"$1"'=//p}' "$entry"; }
command=$(key Exec) path=$(key Path)
[[ $command == /* && $command != *[[:space:]%\"]* ]] || die "Exec is not one absolute program: '$command'"
[ -f "$root$path/A.1" ] || die "Path $path holds no A.1"

start_in_root "$root" /bin/sh -c 'cd "$1" && exec "$2"' sh "$path" "$command"
copy_first_list 30
clipboard_is "$root$path/A.1" || { fail "the installed program did not show $path/A.1"; show_clipboard_diff "$root$path/A.1"; }
[ -z "$(window Versewell)" ] || { fail "an error box came up"; xdotool key Return; }
exit_by_menu

in_root "$root" apt-get purge -y -q --autoremove versewell >"$work/purge.log" 2>&1 ||
  die "apt could not remove the package"
: >"$work/purge.log"
left=$(while read -r f; do [ "$f" = /. ] || [ ! -e "$root$f" ] || [ -d "$root$f" ] || echo "$f"; done <"$work/files")
[ -z "$left" ] || fail "files of the package are left after purging it:
$left"
snapshot "$root" >"$work/after"
diff "$work/before" "$work/after" >"$work/left" ||
  fail "purging the package and its dependencies left the root changed (< gone, > new):
$(head -n 40 "$work/left")"
[ -z "$(in_root "$root" dpkg-query -W -f '${db:Status-Abbrev} ${Package}\n' | grep -v '^ii ')" ] ||
  fail "packages are left half-removed"
echo "clean-root: installed, started from its desktop entry and purged in $((SECONDS - t)) s"

# The same root, back as it was: the package builds from its Build-Depends alone, as Debian's
# build machines build it.
t=$SECONDS
"$src/packaging/copy-tree.sh" "$src" "$root/build/versewell"
in_root "$root" apt-get build-dep -y -q /build/versewell >"$work/build-dep.log" 2>&1 ||
  die "apt could not install the Build-Depends"
read -r count kb < <(packages_in "$root")
in_root "$root" /bin/sh -c 'cd /build/versewell && DEB_BUILD_OPTIONS=parallel=$JOBS \
  dpkg-buildpackage -b -uc -us' >"$work/build.log" 2>&1 ||
  die "the package does not build with only its Build-Depends installed"
: >"$work/build-dep.log"
: >"$work/build.log"
echo "clean-root: built the package with only its Build-Depends ($((count - base_count))" \
  "packages) installed in $((SECONDS - t)) s"
release_roots
rm -rf --one-file-system "$root"

# 2. The source tree and ./run.sh, with nothing but apt and a shell.
t=$SECONDS
new_root source
"$src/packaging/copy-tree.sh" "$src" "$root/src"
start_in_root "$root" /src/run.sh
wait_window "Title Page" 1200 >/dev/null || die "./run.sh did not start the program"
wait_active "Title Page"
xdotool key x
finish_app 10
[ "$app_rc" -eq 0 ] || fail "the program started by ./run.sh ended with $app_rc, not 0"
read -r count kb < <(packages_in "$root")
archives=$(du -sm "$root/var/cache/apt/archives" | cut -f1)
echo "clean-root: ./run.sh installed $((count - base_count)) packages ($archives MB downloaded," \
  "$(((kb - base_kb) / 1024)) MB installed), built and started the program in $((SECONDS - t)) s"
mapfile -t rest < <(in_root "$root" /src/scripts/setup.sh check --print)
in_root "$root" apt-get install --assume-no --no-install-recommends "${rest[@]}" >"$work/rest.log" 2>&1 || true
echo "clean-root: ./check.sh would install $(grep -o '[0-9]* newly installed' "$work/rest.log" |
  cut -d' ' -f1) more packages ($(sed -n 's/^Need to get \([^ ]* [kMG]*B\).*/\1/p' "$work/rest.log") to download," \
  "$(sed -n 's/^After this operation, \([^ ]* [kMG]*B\).*/\1/p' "$work/rest.log") installed)"
# 3. On request (CLEAN_ROOT_CHECK=1, as CI does): ./check.sh in that root as well, which finds
# what setup.sh fails to install for the tests.
if [ "${CLEAN_ROOT_CHECK:-0}" = 1 ]; then
  t=$SECONDS
  read -r before_count before_kb < <(packages_in "$root")
  # Kept beside the roots: the root goes, and a failing test's output is long.
  if in_root "$root" /usr/bin/env -u DISPLAY /src/check.sh >"$roots/check.log" 2>&1; then
    read -r count kb < <(packages_in "$root")
    echo "clean-root: ./check.sh installed $((count - before_count)) more packages" \
      "($(((kb - before_kb) / 1024)) MB) and passed in $((SECONDS - t)) s:" \
      "$(grep -E 'tests passed' "$roots/check.log")"
    sed -n 's/^check: /clean-root: in the root, /p' "$roots/check.log"
  else
    fail "./check.sh failed in the clean root (all of its output is in $roots/check.log):
$(sed -n '/tests passed/,$p' "$roots/check.log")"
  fi
fi
release_roots
rm -rf --one-file-system "$root"

[ $failures -eq 0 ] && echo "clean-root: passed in $((SECONDS - started)) s"
exit $((failures > 0))
