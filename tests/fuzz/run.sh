#!/bin/sh
# Builds the fuzz targets with clang's libFuzzer in build-fuzz/ and runs each for a minute
# (BRENMOOR_FUZZ_SECONDS) on a copy of its corpus, so that no input it makes lands in the
# repository. Exits non-zero when a target finds a fault; the input that shows it is kept in
# build-fuzz/findings/<target>/.
set -eu
cd "$(dirname "$0")/../.."
seconds=${BRENMOOR_FUZZ_SECONDS:-60}
readers="store winners statistics dealnumber"

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DBRENMOOR_FUZZ=ON -DBUILD_TESTING=OFF \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
targets=""
for reader in $readers; do targets="$targets fuzz_$reader"; done
# shellcheck disable=SC2086
cmake --build build-fuzz -j6 --target $targets >"build-fuzz/build.log" 2>&1 ||
    { cat build-fuzz/build.log; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The stores the targets write live in memory where they can: each run syncs them to disk.
[ -d /dev/shm ] && [ -w /dev/shm ] && export TMPDIR=/dev/shm
export ASAN_OPTIONS="detect_leaks=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

failed=0
for reader in $readers; do
    mkdir -p "$work/$reader/corpus" "$work/$reader/findings"
    cp tests/fuzz/corpus/"$reader"/* "$work/$reader/corpus/"
    echo "fuzz_$reader: $seconds s"
    if ! build-fuzz/fuzz_"$reader" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$work/$reader/findings/" "$work/$reader/corpus" \
        >"$work/$reader/log" 2>&1; then
        tail -n 40 "$work/$reader/log"
        mkdir -p build-fuzz/findings/"$reader"
        cp "$work/$reader/findings/"* build-fuzz/findings/"$reader"/ 2>/dev/null || true
        echo "fuzz_$reader found a fault; its input is in build-fuzz/findings/$reader/"
        failed=1
    else
        grep -E '^stat::number_of_executed_units|^Done' "$work/$reader/log" || true
    fi
done
exit $failed
