#!/usr/bin/env bash
# What a newcomer meets: a clone of this checkout on a minimal Debian 12 (debootstrap's minbase,
# nothing installed by hand), where the README's commands must install all they need and pass.
# On two processors, as the smallest machine the game is built on:
#   1. as a user without root and without sudo, `./build.sh run` must stop at once with one line
#      saying what to install;
#   2. as root, `./build.sh test` must install everything, build and pass the whole suite.
# The base system is kept as a tarball and the downloaded packages in a folder of their own, both
# under the cache folder, so that a repeat costs the build and the tests, not the downloads.
#
# usage: tests/fresh/debian12.sh        (as root; with anything else it says why it skips)
# BRENMOOR_FRESH_CACHE sets the cache folder (default ~/.cache/brenmoor-fresh), BRENMOOR_FRESH_CPUS
# the processors it runs on (default 0,1).
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
cache=${BRENMOOR_FRESH_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/brenmoor-fresh}
cpus=${BRENMOOR_FRESH_CPUS:-0,1}
suite=bookworm

skip() { echo "SKIP: $*"; exit 77; }
[ "$(id -u)" -eq 0 ] || skip "a fresh system is made with debootstrap and chroot, which need root"
command -v git >/dev/null || skip "git is needed to clone the checkout"
if ! command -v debootstrap >/dev/null; then
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends debootstrap >/dev/null
fi

# The same Debian mirror as this machine's own package sources.
mirror=$(sed -n 's/^URIs: *\([^ ]*debian\/\?\)$/\1/p' /etc/apt/sources.list.d/*.sources 2>/dev/null | head -n 1)
[ -n "$mirror" ] || mirror=$(awk '$1 == "deb" && $2 ~ /debian\/?$/ {print $2; exit}' /etc/apt/sources.list 2>/dev/null || true)
mirror=${mirror:-http://deb.debian.org/debian}

started=$SECONDS
mkdir -p "$cache/archives/partial"
base=$cache/$suite-minbase.tar
work=$(mktemp -d /var/tmp/brenmoor-fresh.XXXXXX)
root=$work/root
mounted=()
cleanup() {
    local at
    for ((at = ${#mounted[@]} - 1; at >= 0; at--)); do
        umount -R -l "${mounted[at]}" 2>/dev/null || true
    done
    rm -rf --one-file-system "$work"
}
trap cleanup EXIT

if [ ! -f "$base" ]; then
    echo "making a minimal Debian 12 from $mirror"
    debootstrap --variant=minbase "$suite" "$work/base" "$mirror" >"$work/debootstrap.log" 2>&1 || {
        tail -n 20 "$work/debootstrap.log"
        exit 1
    }
    tar -C "$work/base" -cf "$base.part" .
    mv "$base.part" "$base"
    rm -rf --one-file-system "$work/base"
fi
mkdir "$root"
tar -C "$root" -xf "$base"

# Updates and security fixes, as an installed Debian 12 has them.
security=${mirror%/debian*}/debian-security
[ "$mirror" != "${mirror%/debian*}" ] || security=http://deb.debian.org/debian-security
cat >"$root/etc/apt/sources.list" <<EOF
deb $mirror $suite main
deb $mirror $suite-updates main
deb $security $suite-security main
EOF
cp /etc/resolv.conf "$root/etc/resolv.conf"

bind() {
    mkdir -p "$2"
    mount --rbind "$1" "$2"
    mount --make-rslave "$2"
    mounted+=("$2")
}
mount -t proc proc "$root/proc" && mounted+=("$root/proc")
bind /sys "$root/sys"
bind /dev "$root/dev"
mount -t tmpfs tmpfs "$root/tmp" && mounted+=("$root/tmp")
bind "$cache/archives" "$root/var/cache/apt/archives"

# A player's account, with the clone in its home folder.
chroot "$root" useradd --create-home --shell /bin/bash player
home=$root/home/player
git clone --quiet --no-hardlinks "$source_dir" "$home/brenmoor"
chroot "$root" chown -R player:player /home/player/brenmoor

in_system() {
    taskset -c "$cpus" chroot "$root" /usr/bin/env -i HOME="$1" LANG=C.UTF-8 TERM=dumb \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "${@:2}"
}

echo "1. ./build.sh run as a user without root or sudo"
set +e
message=$(in_system /home/player runuser -u player -- bash -c 'cd ~/brenmoor && ./build.sh run' 2>&1)
status=$?
set -e
echo "$message"
lines=$(printf '%s\n' "$message" | wc -l)
if [ "$status" -eq 0 ] || [ "$lines" -ne 1 ] || ! grep -q 'apt-get install' <<<"$message"; then
    echo "FAIL: without root or sudo, './build.sh run' should stop with one line naming apt-get" \
        "install (it exited $status after $lines lines)"
    exit 1
fi

echo "2. ./build.sh test as root on $(in_system /root nproc) processors"
if ! in_system /root bash -c 'cd /home/player/brenmoor && ./build.sh test' >"$work/test.log" 2>&1; then
    tail -n 80 "$work/test.log"
    echo "FAIL: './build.sh test' failed on a fresh Debian 12"
    exit 1
fi
grep -E '^(Total Test time|[0-9]+% tests passed)' "$work/test.log"
# The README's commands print no warning of this project's build.
if grep -n 'CMake Warning' "$work/test.log"; then
    echo "FAIL: the build printed a warning"
    exit 1
fi
echo "PASS: a fresh Debian 12 built and passed the suite in $((SECONDS - started)) s"
