#!/usr/bin/env bash
# Installs the built game into a temporary prefix and checks what a desktop needs of it: every
# file in its place and nothing else, the icons at their sizes, and a desktop entry and an
# AppStream description that the desktop's own validators accept and that name the same id,
# program and icon.
# usage: check-install-tree.sh <cmake> <build dir> <application id> <program> <version>
set -euo pipefail
cmake=$1 build=$2 id=$3 program=$4 version=$5
source_dir=$(cd "$(dirname "$0")/../.." && pwd)

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

"$cmake" --install "$build" --prefix "$prefix" >/dev/null

icon_sizes=(16 32 48 64 128 256)
expected=(
    "bin/$program"
    "share/applications/$id.desktop"
    "share/metainfo/$id.metainfo.xml"
    "share/icons/hicolor/scalable/apps/$id.svg"
    "share/man/man6/$program.6.gz"
    share/doc/brenmoor/README.md
    share/doc/brenmoor/copyright
    share/doc/brenmoor/changelog.gz
    share/lintian/overrides/brenmoor
)
for size in "${icon_sizes[@]}"; do
    expected+=("share/icons/hicolor/${size}x${size}/apps/$id.png")
done
installed=$(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | sort)
wanted=$(printf '%s\n' "${expected[@]}" | sort)
if [ "$installed" != "$wanted" ]; then
    fail "the installed files differ from the expected ones (< installed, > expected):"
    diff <(echo "$installed") <(echo "$wanted") || true
fi

[ -x "$prefix/bin/$program" ] || fail "bin/$program is not executable"
for size in "${icon_sizes[@]}"; do
    png="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
    [ -f "$png" ] || continue
    file -b "$png" | grep -q "^PNG image data, $size x $size," ||
        fail "${size}x${size} icon is $(file -b "$png")"
done

desktop="$prefix/share/applications/$id.desktop"
if [ -f "$desktop" ]; then
    desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $id.desktop"
    key() { sed -n "s/^$1=//p" "$desktop"; }
    [ "$(key Exec)" = "$program" ] || fail "the desktop entry starts '$(key Exec)', not $program"
    [ "$(key Icon)" = "$id" ] || fail "the desktop entry shows icon '$(key Icon)', not $id"
    [ "$(key 'Name\[ru\]')" = "Бренмур" ] || fail "the Russian name is '$(key 'Name\[ru\]')'"
    [ "$(key Categories)" = "Game;CardGame;" ] || fail "categories are '$(key Categories)'"
    for k in Name GenericName 'GenericName\[ru\]' Comment 'Comment\[ru\]' Keywords 'Keywords\[ru\]'; do
        [ -n "$(key "$k")" ] || fail "the desktop entry has no $k"
    done
fi

metainfo="$prefix/share/metainfo/$id.metainfo.xml"
if [ -f "$metainfo" ]; then
    appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects $id.metainfo.xml"
    has() { grep -qF -- "$1" "$metainfo" || fail "the AppStream description lacks $1"; }
    has "<id>$id</id>"
    has "<launchable type=\"desktop-id\">$id.desktop</launchable>"
    has "<binary>$program</binary>"
    has '<name xml:lang="ru">Бренмур</name>'
    has '<summary xml:lang="ru">'
    has '<p xml:lang="ru">'
    has '<content_rating type="oars-1.1"'
    # The newest release must be the version being installed.
    newest=$(grep -o '<release version="[^"]*"' "$metainfo" | head -n 1 | cut -d'"' -f2)
    [ "$newest" = "$version" ] ||
        fail "the newest release is '$newest', the program is $version (packaging/changelog)"
    # The screenshot is published from the repository's own copy.
    shot=$(sed -n 's|.*<image>.*/\([^/<]*\)</image>.*|\1|p' "$metainfo")
    file -b "$source_dir/packaging/screenshots/$shot" 2>/dev/null | grep -q '^PNG image data' ||
        fail "the screenshot $shot is not a PNG in packaging/screenshots"
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "installed tree in order: ${#expected[@]} files"
