#!/usr/bin/env bash
# Builds the fuzz target (tests/fuzz_steps.cpp) with clang for libFuzzer, under
# AddressSanitizer and UndefinedBehaviorSanitizer, and runs it from the seed corpus for a
# bounded time.
#   scripts/fuzz.sh [SECONDS]    60 seconds by default
# An input that breaks a promise, crashes, hangs or leaks is saved as build-fuzz/crash-*
# (timeout-*, leak-*, oom-*). Once its fault is mended, put it into tests/fuzz/corpus
# under a name that says what it holds: every build replays that corpus as a test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
"$root/scripts/install-deps.sh" fuzz

build="$root/build-fuzz"
# Made with Ninja where its folder is new; one that exists keeps its generator.
export CMAKE_GENERATOR=${CMAKE_GENERATOR:-Ninja}
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
  -DCMAKE_CXX_COMPILER=clang++-14 -DVORTANE_FUZZ=ON
cmake --build "$build" --target fuzz_steps --parallel "$(nproc)"

# What this run adds to the corpus stays in the build folder, apart from the seeds.
found="$build/found"
mkdir -p "$found"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-14/bin/llvm-symbolizer
"$build/tests/fuzz_steps" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
  -dict="$root/tests/fuzz/numbers.dict" -artifact_prefix="$build/" -print_final_stats=1 \
  "$found" "$root/tests/fuzz/corpus"
