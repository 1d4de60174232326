#!/usr/bin/env bash
# Sets up, builds and then runs the game (`./build.sh run`) or its tests (`./build.sh test`).
# Safe to repeat: packages already present are not installed again and the build is incremental.
set -euo pipefail
cd "$(dirname "$0")"

packages=(cmake g++ make qt6-base-dev qt6-qpa-plugins libgl-dev fonts-dejavu-core fonts-liberation2)
# Drawing the desktop icons, and building and checking the installed files and the Debian package.
packages+=(librsvg2-bin desktop-file-utils appstream dpkg-dev file lintian)
# Running the game on a private X server with a window manager, driven and photographed.
packages+=(python3 xvfb openbox xdotool x11-utils imagemagick)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

build=build
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

case "${1:-run}" in
run)
    # Only the game: the tests are built by the test command.
    cmake --build "$build" -j"$(nproc)" --target brenmoor
    exec "$build/brenmoor"
    ;;
test)
    cmake --build "$build" -j"$(nproc)"
    cd "$build" && exec ctest --output-on-failure -j"$(nproc)"
    ;;
*) echo "usage: $0 [run|test]" >&2; exit 2 ;;
esac
