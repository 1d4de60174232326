#!/usr/bin/env bash
# Sets up, builds and then runs the game (`./build.sh run`), its tests (`./build.sh test`), its
# tests under the address and undefined-behaviour sanitizers (`./build.sh sanitize`) or its
# fuzz targets for a minute each (`./build.sh fuzz`).
# Safe to repeat: packages already present are not installed again and the build is incremental.
set -euo pipefail
cd "$(dirname "$0")"

command="${1:-run}"
case "$command" in
run | test | sanitize | fuzz) ;;
*) echo "usage: $0 [run|test|sanitize|fuzz]" >&2; exit 2 ;;
esac

# What building and running the game needs: the compiler and Qt, the window system plugin, Qt's
# own texts in the languages of the packs, fontconfig (whose configuration a start reads early),
# the fonts the pictures are drawn with at build time (the condensed faces are in the -extra
# package) and the windows are lettered with.
packages=(cmake g++ make qt6-base-dev qt6-qpa-plugins qt6-wayland qt6-translations-l10n libgl-dev
    libfontconfig-dev fonts-dejavu-core fonts-dejavu-extra fonts-liberation2)
if [ "$command" != run ]; then
    # Drawing the desktop icons, and building and checking the installed files and the Debian
    # package.
    packages+=(librsvg2-bin desktop-file-utils appstream dpkg-dev file lintian)
    # Running the game on a private X server with a window manager, driven and photographed, and
    # on a headless Wayland desktop driven through its own tools.
    packages+=(python3 xvfb openbox xdotool x11-utils imagemagick sway wtype)
fi
if [ "$command" = fuzz ]; then
    # libFuzzer and the sanitizers' runtime come with clang.
    packages+=(clang libclang-rt-14-dev)
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    # sudo resets the environment, so the front end is passed through env on its command line.
    as_root=(env DEBIAN_FRONTEND=noninteractive)
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "$0: as root, run: apt-get install --no-install-recommends ${missing[*]}" >&2
            exit 1
        fi
        as_root=(sudo "${as_root[@]}")
    fi
    "${as_root[@]}" apt-get update
    "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

case "$command" in
run)
    # Only the game: the tests are built by the test command.
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build build -j"$(nproc)" --target brenmoor
    exec build/brenmoor
    ;;
test)
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build build -j"$(nproc)"
    cd build && exec ctest --output-on-failure -j"$(nproc)"
    ;;
sanitize)
    # The suite once more under AddressSanitizer and UndefinedBehaviorSanitizer, in a build folder
    # of its own. Any finding ends its test program with an error, undefined behaviour included.
    # Lightly optimised with line tables only, so that this build stays quick; no benchmarks.
    sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
    cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Sanitize \
        -DCMAKE_CXX_FLAGS_SANITIZE="-O1 -g1 $sanitizers" \
        -DCMAKE_EXE_LINKER_FLAGS_SANITIZE="$sanitizers" \
        -DBRENMOOR_BENCHMARKS=OFF >/dev/null
    # The picture generator runs during the build with the same flags; what a one-shot tool
    # leaves to the end of its process is no finding.
    ASAN_OPTIONS=detect_leaks=0 cmake --build build-asan -j"$(nproc)"
    # Leaks are reported too; only those that come from system libraries are suppressed.
    export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1"
    export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
    # Tests on a real desktop and of the installed game run in the plain build only.
    cd build-asan && exec ctest --output-on-failure -j"$(nproc)" -LE 'x11|wayland|install'
    ;;
fuzz)
    exec tests/fuzz/run.sh
    ;;
esac
