#!/usr/bin/env bash
# Builds the native fuzz targets, then runs each for SECONDS (default 15).
# Each keeps its corpus in $BUILD_DIR/native/fuzz/TARGET, so later runs start
# where earlier ones ended; an input that breaks a target is kept beside it
# and makes the command fail.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-15}
scripts/setup-native.sh

native=${BUILD_DIR:-build}/native
export ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-14/bin/llvm-symbolizer
status=0
for target in "$native"/*_fuzz; do
    name=$(basename "$target")
    work="$native/fuzz/$name"
    mkdir -p "$work/corpus"
    if "$target" -max_total_time="$seconds" -artifact_prefix="$work/" "$work/corpus" >"$work/log" 2>&1; then
        echo "fuzz: $name: $(grep -o 'Done [0-9]* runs in [0-9]* second(s)' "$work/log")"
    else
        echo "fuzz: $name FAILED; the input and the report are in $work"
        tail -n 40 "$work/log"
        status=1
    fi
done
exit $status
