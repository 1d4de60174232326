#!/bin/sh
# Draws every picture of the game on one labelled sheet for review.
# Usage: tools/contact-sheet.sh [out.png] [scale]   (default: contact-sheet.png in the build folder, scale 1)
# The build folder is build-sheet at the project root unless BUILD_DIR names another.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build-sheet}
out=${1:-$build/contact-sheet.png}
scale=${2:-1}
cmake -S "$root/tools/artgen" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target brenmoor_artgen -j2 >/dev/null
QT_QPA_PLATFORM=offscreen "$build/brenmoor_artgen" --sheet "$out" --scale "$scale"
echo "$out"
