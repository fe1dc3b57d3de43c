#!/usr/bin/env bash
# Installs what the program and its tests need, builds it with its tests and runs every
# test headless.
#   scripts/test.sh             the ordinary build
#   scripts/test.sh --sanitize  the same tests in a debug build, its assertions on, under
#                               AddressSanitizer and UndefinedBehaviorSanitizer
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" test

# A new build folder gets CMake's default generator (or $CMAKE_GENERATOR); one that
# exists keeps the generator it was made with. The sanitizer build is made with Ninja
# where its folder is new, so that CI builds with both.
build="$root/build"
options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON)
if [ "${1:-}" = "--sanitize" ]; then
  build="$root/build-sanitize"
  options=(-DCMAKE_BUILD_TYPE=Debug -DVORTANE_SANITIZE=ON -DBUILD_TESTING=ON)
  export CMAKE_GENERATOR=${CMAKE_GENERATOR:-Ninja}
  # Leaks are looked for by the long-use run, with its own list of what Qt keeps for good.
  export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi

cmake -S "$root" -B "$build" "${options[@]}"
cmake --build "$build" --parallel "$(nproc)"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure
