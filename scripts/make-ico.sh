#!/usr/bin/env bash
# Makes assets/vortane.ico, the icon of the Windows program file, from the program's icon
# as the build draws it at 32 pixels: one 32 × 32 image of 256 colours, 8 bits a pixel
# (the artwork has fewer colours than that, so none is lost). Run it after a change of
# assets/form10-icon.svg and commit the file; building the program needs no icon tools.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" icon
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$root/build" --target artwork --parallel "$(nproc)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
convert "$root/build/assets/icons/hicolor/32x32/apps/vortane.png" -alpha off +dither -colors 256 \
  "PNG8:$work/icon.png"
icotool --create --bit-depth=8 --output="$root/assets/vortane.ico" "$work/icon.png"
icotool --list "$root/assets/vortane.ico"
