#!/usr/bin/env bash
# Installs what the tests need, builds everything with clang, AddressSanitizer and UBSan, and
# runs every test. Exits non-zero when a test fails. Without the npm registry the generator's
# inputs cannot be installed; the tests that read them skip, and the rest run.
set -euo pipefail
cd "$(dirname "$0")"
build=${CHECK_BUILD:-build-check}
jobs=${JOBS:-$(nproc)}

scripts/setup.sh check

# An unreachable registry should cost seconds, not npm's minutes of retries.
inputs_error=
if ! inputs_error=$(npm_config_fetch_retries=1 npm_config_fetch_retry_maxtimeout=10000 \
  npm_config_fetch_timeout=30000 tools/install-inputs.sh 2>&1); then
  inputs_error=$(printf '%s\n' "$inputs_error" | grep -m 1 . || true)
  inputs_error=${inputs_error:-tools/install-inputs.sh failed}
else
  inputs_error=
fi

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
  -DVERSEWELL_SANITIZE=ON >/dev/null
cmake --build "$build" -j "$jobs"

status=0
(cd "$build" && ctest --output-on-failure -j "$jobs") | tee "$build/ctest.log" || status=$?

if [ -n "$inputs_error" ]; then
  # ctest's own lines: "  12/140 Test  #12: rhymelists.Foo.Bar ....***Skipped   0.01 sec"
  skipped=$(sed -n 's/^.*Test *#[0-9]*: \(rhymelists\.[^ ]*\) .*\*\*\*Skipped.*$/\1/p' \
    "$build/ctest.log" | sort)
  echo "check: $(printf '%s\n' "$skipped" | grep -c .) tests skipped, since they read the rhyme" \
    "list generator's inputs and npm could not install those ($inputs_error):" $skipped
fi
exit "$status"
