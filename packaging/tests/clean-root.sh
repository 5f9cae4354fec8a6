#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Versewell developers
# SPDX-License-Identifier: MIT
# clean-root.sh DEB [WORK_DIR]: on minimal Debian 12 roots (mmdebstrap's apt variant: the
# essential packages and apt) made from the Debian sources this machine's apt uses:
#  1. piuparts installs DEB with apt and purges it, and fails on anything it leaves;
#  2. autopkgtest runs debian/tests against DEB installed in a fresh root (its chroot testbed):
#     each desktop entry started as a desktop does, under Xvfb and openbox;
#  3. packaging/build-deb.sh builds the package in a fresh root, installing only what
#     debian/control asks for;
#  4. the source tree, copied into a fresh root: ./run.sh, with nothing but apt and a shell to
#     start from, builds the program and starts it; reports what that installed, and what
#     ./check.sh would install on top (with CLEAN_ROOT_CHECK=1 it runs ./check.sh too).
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
packages_in() { in_root "$1" dpkg-query -W -f '${Installed-Size}\n' | awk '{n++; kb += $1} END {print n, kb}'; }

t=$SECONDS
rm -rf --one-file-system "$roots/base"
mmdebstrap --mode=root --variant=apt --skip=cleanup/apt/lists --quiet bookworm "$roots/base" \
  "${sources[@]}" >"$work/mmdebstrap.log" 2>&1 || die "mmdebstrap could not make the root"
read -r base_count base_kb < <(packages_in "$roots/base")
echo "clean-root: a minimal Debian 12 root, $base_count packages, in $((SECONDS - t)) s"

# 1. Install and purge, and what is left, by piuparts, on a copy of the base root.
t=$SECONDS
piuparts --existing-chroot="$roots/base" --distribution=bookworm --keep-sources-list \
  --no-upgrade-test --tmpdir="$roots" --log-file="$work/piuparts.log" "$deb" >/dev/null 2>&1 ||
  die "piuparts failed (the last lines of its log are below)"
count=$(grep -o '[1-9][0-9]* newly installed' "$work/piuparts.log" | head -n 1 | cut -d' ' -f1)
: >"$work/piuparts.log"
echo "clean-root: piuparts installed the package with apt ($((${count:-1} - 1)) dependencies)," \
  "purged it and found nothing left, in $((SECONDS - t)) s"

# 2. The installed package's tests, in a root of their own.
t=$SECONDS
new_root autopkgtest
"$src/packaging/copy-tree.sh" "$src" "$work/source"
# Its record is kept beside the roots when a test fails.
record=$roots/autopkgtest-record
rm -rf --one-file-system "$record"
if ! autopkgtest --output-dir="$record" "$deb" "$work/source/" -- chroot "$root" \
  >"$work/autopkgtest.log" 2>&1; then
  cat "$record"/*-stderr >"$work/autopkgtest-tests.log" 2>/dev/null || true
  die "autopkgtest failed (its record is in $record)"
fi
grep '^desktop-entries:' "$work/autopkgtest.log" | sed 's/^/clean-root: autopkgtest: /'
: >"$work/autopkgtest.log"
echo "clean-root: autopkgtest passed debian/tests in $((SECONDS - t)) s"
release_roots
rm -rf --one-file-system "$root" "$work/source" "$record"

# 3. The package builds as Debian's build machines build it, from its Build-Depends alone, which
# build-deb.sh installs.
t=$SECONDS
new_root build
"$src/packaging/copy-tree.sh" "$src" "$root/build/versewell"
in_root "$root" /build/versewell/packaging/build-deb.sh /build/out >"$work/build.log" 2>&1 ||
  die "packaging/build-deb.sh failed in a fresh root"
read -r count kb < <(packages_in "$root")
: >"$work/build.log"
echo "clean-root: build-deb.sh installed $((count - base_count)) packages," \
  "$(((kb - base_kb) / 1024)) MB, and built the package in $((SECONDS - t)) s"
release_roots
rm -rf --one-file-system "$root"

start_x

# 4. The source tree and ./run.sh, with nothing but apt and a shell.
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
# 5. On request (CLEAN_ROOT_CHECK=1, as CI does): ./check.sh in that root as well, which finds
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
