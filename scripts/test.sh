#!/usr/bin/env bash
# Installs what the program and its tests need, builds it with its tests and runs every
# test headless.
#   scripts/test.sh             the ordinary build
#   scripts/test.sh --sanitize  the same tests in a debug build, its assertions on, under
#                               AddressSanitizer and UndefinedBehaviorSanitizer
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" test

build="$root/build"
options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ "${1:-}" = "--sanitize" ]; then
  build="$root/build-sanitize"
  options=(-DCMAKE_BUILD_TYPE=Debug -DVORTANE_SANITIZE=ON)
  # Leaks are looked for by the long-use run, with its own list of what Qt keeps for good.
  export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi

cmake -S "$root" -B "$build" -G Ninja "${options[@]}"
cmake --build "$build"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure
