#!/usr/bin/env bash
# Installs clang with its sanitizer and libFuzzer runtimes (Debian packages
# only), then configures and builds the native build of the pure text code
# into $BUILD_DIR/native: its unit tests and its fuzz targets.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh

# llvm-14 brings the symbolizer that puts names in the sanitizers' reports.
install_packages clang-14 libclang-rt-14-dev llvm-14 cmake googletest

native=${BUILD_DIR:-build}/native
[ -f "$native/CMakeCache.txt" ] || cmake -S native -B "$native" -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null
cmake --build "$native" -j8
