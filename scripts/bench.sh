#!/usr/bin/env bash
# Builds, then times the module's actions against their baselines under Wine
# (bench.exe, medians of interleaved repetitions), once in the prefix's own
# code page and once in a Japanese locale (code page 932) for the cases made
# for it, and coreutils' base64 natively on the same 64 MiB file, checking
# that its outputs and the module's are byte-identical.  Prints figures;
# asserts no time, but fails when a result that bench.exe checks is wrong.
#
#   scripts/bench.sh [REPETITIONS [WORD]]   7 by default; only the cases whose name holds WORD
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh >/dev/null
. scripts/wine-env.sh
repetitions=${1:-7}
word=${2:-}
work="$PWD/$build/bench"
mkdir -p "$work"
# Written anew by the Base64 file cases, so that no earlier run's output is compared.
rm -f "$work"/module-encoded.b64 "$work"/module-decoded.bin "$work"/floor-encoded.b64 "$work"/floor-decoded.bin

# The median, in milliseconds, of running a command with its output to a file.
median_ms() {
    local output=$1 times=() start
    shift
    for _ in $(seq "$repetitions"); do
        start=$(date +%s%N)
        "$@" >"$output"
        times+=($((($(date +%s%N) - start) / 1000)))
    done
    printf '%s\n' "${times[@]}" | sort -n |
        awk '{ t[NR] = $1 } END { printf "%.1f", (NR % 2 ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2) / 1000 }'
}

[ -f "$work/input.bin" ] || head -c $((64 << 20)) /dev/urandom >"$work/input.bin"
{
    echo "encode $(median_ms "$work/coreutils.b64" base64 -w0 "$work/input.bin")"
    echo "decode $(median_ms "$work/coreutils.bin" base64 -d "$work/coreutils.b64")"
} >"$work/coreutils.txt"

start_wineserver
trap stop_wineserver EXIT
status=0
folder=$(winepath -w "$work")
wine "$build/bin/bench.exe" "$repetitions" "$folder" ${word:+"$word"} || status=1
echo
LC_ALL=ja_JP.UTF-8 wine "$build/bin/bench.exe" --code-page 932 "$repetitions" "$folder" ${word:+"$word"} || status=1

compare() {
    if cmp -s "$work/$2" "$work/$3"; then
        echo "$1: byte-identical"
    else
        echo "$1: DIFFERENT ($2, $3)"
        status=1
    fi
}
# As bench.exe picks its cases: those whose name holds WORD.
ran() { [[ $1 == *"$word"* ]]; }
echo
if ran bvBase64EncodeFile; then
    compare "coreutils base64 -w0 and bvBase64EncodeFile" coreutils.b64 module-encoded.b64
    compare "the encoding floor and bvBase64EncodeFile" floor-encoded.b64 module-encoded.b64
fi
if ran bvBase64DecodeFile; then
    compare "coreutils base64 -d and bvBase64DecodeFile" coreutils.bin module-decoded.bin
    compare "the decoding floor and bvBase64DecodeFile" floor-decoded.bin module-decoded.bin
fi
exit $status
