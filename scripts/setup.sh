#!/usr/bin/env bash
# Installs what the build needs (Debian packages only), then configures and
# builds.  Idempotent: does nothing more than a rebuild when all is in place.
set -euo pipefail
cd "$(dirname "$0")/.."

# fp-utils-3.2.2 brings chmcmd, which compiles the help-file fixtures of the tests.
packages=(wine wine32:i386 g++-mingw-w64-i686-posix xvfb xauth cmake googletest fp-utils-3.2.2)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
if ((${#missing[@]})); then
    echo "setup: installing ${missing[*]}"
    as_root=()
    ((EUID == 0)) || as_root=(sudo)
    if ! dpkg --print-foreign-architectures | grep -qx i386; then
        "${as_root[@]}" dpkg --add-architecture i386
    fi
    "${as_root[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# BUILD_DIR lets several builds of one checkout live side by side.
build=${BUILD_DIR:-build}
[ -f "$build/CMakeCache.txt" ] || cmake --preset mingw -B "$build"
cmake --build "$build" -j8
