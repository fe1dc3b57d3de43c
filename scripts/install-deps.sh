#!/usr/bin/env bash
# Installs the Debian packages that a task needs, and no more:
#   scripts/install-deps.sh           building and running the program, on X11 or Wayland
#   scripts/install-deps.sh test      and its tests: Ninja for the sanitizer build, the
#                                     checkers of the desktop entry and the metainfo, the
#                                     manual page's formatter, and a virtual X server and
#                                     a Wayland compositor to start the program on
#   scripts/install-deps.sh fuzz      and Ninja, and clang with libFuzzer and llvm-symbolizer
#   scripts/install-deps.sh bench     and valgrind, and a virtual X server to start it on
#   scripts/install-deps.sh icon      and ImageMagick and icoutils, which make assets/vortane.ico
# Several tasks may be named. What is already installed is left alone. Missing packages
# are installed with apt-get as root, or through sudo; without either, the one apt-get line
# that an administrator must run is printed, and the script fails.
set -euo pipefail

packages=(
  build-essential cmake
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev qt6-wayland
  fonts-ebgaramond
)
for task in "$@"; do
  case "$task" in
    test) packages+=(ninja-build appstream desktop-file-utils groff-base xvfb xauth weston) ;;
    fuzz) packages+=(ninja-build clang-14 libclang-rt-14-dev llvm-14) ;;
    bench) packages+=(valgrind xvfb xauth) ;;
    icon) packages+=(imagemagick icoutils) ;;
    *) echo "install-deps.sh: no such task: $task (test, fuzz, bench, icon)" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ "${#missing[@]}" -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null; then
  as_root=(sudo)
else
  echo "install-deps.sh: these packages are missing, and installing them needs root." >&2
  echo "An administrator must run:" >&2
  echo "apt-get install -y --no-install-recommends ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
