# Sourced by the run and test commands: a Wine prefix inside the build tree,
# quiet, and without the Mono and Gecko installers (there is no network).
build=${BUILD_DIR:-build}
export WINEPREFIX="$PWD/$build/wineprefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="

# Wine's background processes must not inherit the callers' output pipes, or
# ctest waits for them for ever: start them here with every stream redirected.
start_wineserver() {
    mkdir -p "$WINEPREFIX"
    wineserver -p </dev/null >/dev/null 2>&1
    wine wineboot </dev/null >/dev/null 2>&1
}

stop_wineserver() {
    wineserver -k </dev/null >/dev/null 2>&1 || true
}
