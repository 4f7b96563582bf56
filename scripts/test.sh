#!/usr/bin/env bash
# Sets everything up, builds, and runs the whole test suite: the unit tests of
# the text code natively under the sanitizers, then everything under Wine,
# with a virtual X display for the tests that open windows.  Stops what it
# starts.  Fails when either part fails.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
. scripts/wine-env.sh

status=0
ctest --test-dir "$build/native" --output-on-failure -j8 --timeout 120 --no-tests=ignore "$@" || status=$?

display=99
while [ -e "/tmp/.X$display-lock" ] || [ -e "/tmp/.X11-unix/X$display" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp </dev/null >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=":$display"

cleanup() {
    stop_wineserver
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT

# What tests that failed or were stopped left in the temporary folder.
rm -rf "$WINEPREFIX"/drive_c/users/*/{,AppData/Local/}Temp/scratch-*

start_wineserver
ctest --test-dir "$build" --output-on-failure -j8 --timeout 120 "$@" || status=$?
exit $status
