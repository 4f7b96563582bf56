#!/usr/bin/env bash
# Installs what the build needs (Debian packages only), then configures and
# builds the module, its tests and the native build of the text code.
# Idempotent: does nothing more than a rebuild when all is in place.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh

# fp-utils-3.2.2 brings chmcmd, which compiles the help-file fixtures of the tests.
install_packages wine wine32:i386 g++-mingw-w64-i686-posix xvfb xauth cmake googletest fp-utils-3.2.2

# BUILD_DIR lets several builds of one checkout live side by side.
build=${BUILD_DIR:-build}
[ -f "$build/CMakeCache.txt" ] || cmake --preset mingw -B "$build"
cmake --build "$build" -j8

scripts/setup-native.sh
