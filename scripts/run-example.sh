#!/usr/bin/env bash
# Sets everything up, builds, and runs the example script through the test
# host: the module's actions as a publication would run them.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh >/dev/null
. scripts/wine-env.sh
start_wineserver
trap stop_wineserver EXIT
script=${1:-examples/strings.vys}
wine "$build/bin/vyhost.exe" "$script"
