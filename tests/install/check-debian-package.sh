#!/usr/bin/env bash
# Builds the Debian package with CPack into a temporary folder and checks it: its name,
# section, maintainer and dependencies (the libraries dpkg-shlibdeps found, the Qt window system
# plugin, the fonts), its files, a stripped program, no maintainer scripts or configuration
# files (so installing, upgrading or removing it never touches the player's settings), and
# lintian's verdict where lintian is installed (its notes are shown; errors and a missing
# hardening fail).
# usage: check-debian-package.sh <cpack> <build dir> <application id> <program>
set -euo pipefail
cpack=$1 build=$2 id=$3 program=$4

if ! command -v dpkg-deb >/dev/null || ! command -v dpkg-shlibdeps >/dev/null; then
    echo "SKIP: dpkg-deb and dpkg-shlibdeps (dpkg-dev) are needed to build a Debian package"
    exit 77
fi

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

(cd "$out" && "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log") || {
    cat "$out/cpack.log"
    exit 1
}
debs=("$out"/brenmoor_*.deb)
[ -f "${debs[0]}" ] || { echo "FAIL: cpack made no brenmoor_*.deb"; ls "$out"; exit 1; }
deb=${debs[0]}
echo "built $(basename "$deb")"
dpkg-deb -I "$deb"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = brenmoor ] || fail "package name is '$(field Package)'"
[ "$(field Section)" = games ] || fail "section is '$(field Section)'"
[ -n "$(field Maintainer)" ] || fail "no maintainer"
[ -n "$(field Description)" ] || fail "no description"
# One package name per line, versions dropped.
depends=$(field Depends | sed 's/ ([^)]*)//g; s/, /\n/g')
for dependency in libc6 libqt6core6 libqt6gui6 libqt6widgets6 libstdc++6 qt6-qpa-plugins \
    qt6-wayland qt6-translations-l10n \
    fonts-dejavu-core fonts-dejavu-extra fonts-liberation2; do
    grep -qxF "$dependency" <<<"$depends" || fail "Depends lacks $dependency"
done

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for path in "./usr/bin/$program" "./usr/share/applications/$id.desktop" \
    "./usr/share/metainfo/$id.metainfo.xml" "./usr/share/icons/hicolor/scalable/apps/$id.svg" \
    "./usr/share/icons/hicolor/48x48/apps/$id.png" ./usr/share/doc/brenmoor/copyright \
    ./usr/share/doc/brenmoor/changelog.gz; do
    grep -qxF "$path" <<<"$contents" || fail "the package lacks $path"
done
outside=$(grep -vE '^\./(usr/.*)?$' <<<"$contents" || true)
[ -z "$outside" ] || fail "the package installs outside /usr: $outside"

mkdir "$out/control" "$out/root"
dpkg-deb -e "$deb" "$out/control"
scripts=$(cd "$out/control" && ls | grep -vxE 'control|md5sums' || true)
[ -z "$scripts" ] || fail "the package has maintainer scripts or conffiles: $scripts"
dpkg-deb -x "$deb" "$out/root"
file -b "$out/root/usr/bin/$program" | grep -q ', stripped' || fail "/usr/bin/$program is not stripped"

if command -v lintian >/dev/null; then
    lintian --display-info --fail-on error "$deb" >"$out/lintian.log" || fail "lintian reports errors"
    cat "$out/lintian.log"
    # Debian's usual hardening is part of the release build.
    ! grep -q 'hardening-no-' "$out/lintian.log" || fail "the program lacks Debian's hardening"
else
    echo "lintian is not installed: not run"
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "Debian package in order"
