#!/usr/bin/env bash
# Installs what the program needs, builds it and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
# A new build folder gets CMake's default generator (or $CMAKE_GENERATOR); one that
# exists keeps the generator it was made with.
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$root/build" --target vortane --parallel "$(nproc)"
exec "$root/build/vortane"
