#!/usr/bin/env bash
# Builds the program and prints figures of its speed and memory (tests/benchmark.cpp):
# start-up to the main window shown, the instructions executed until it is idle beside a
# bare Qt window's (under valgrind's callgrind), opening each window, each step, and the
# resident memory with every window open. It runs under a virtual X server, as on a desktop;
# with QT_QPA_PLATFORM=offscreen it runs headless.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" bench
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON
cmake --build "$root/build" --target benchmark start_vortane start_bare --parallel "$(nproc)"
if [ "${QT_QPA_PLATFORM:-}" = offscreen ]; then
  exec "$root/build/tests/benchmark"
fi
exec xvfb-run -a -s "-screen 0 1600x1200x24" "$root/build/tests/benchmark"
