# Sourced by the run and test commands: a Wine prefix inside the build tree,
# quiet, without the Mono and Gecko installers (there is no network), and
# without the menu builder that a saved shell link starts: it outlives the
# save, holding the current folder of the program that saved the link, so a
# test could not remove that folder.
build=${BUILD_DIR:-build}
export WINEPREFIX="$PWD/$build/wineprefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

# Wine's background processes must not inherit the callers' output pipes, or
# ctest waits for them for ever: start them here with every stream redirected.
# The server runs in the foreground of a background job, so that its process
# id is known and exactly it is stopped at the end.
start_wineserver() {
    mkdir -p "$WINEPREFIX"
    wineserver --foreground --persistent </dev/null >/dev/null 2>&1 &
    wineserver_pid=$!
    local socket
    socket="/tmp/.wine-$(id -u)/$(printf 'server-%x-%x' $(stat -c '%d %i' "$WINEPREFIX"))/socket"
    for _ in $(seq 100); do
        [ -S "$socket" ] && break
        sleep 0.05
    done
    wine wineboot </dev/null >/dev/null 2>&1
}

# The prefix's own processes (services, explorer, ...) end with the server
# only when it is asked to kill them; killing the server alone leaves them.
stop_wineserver() {
    [ -n "${wineserver_pid:-}" ] || return 0
    wineserver -k </dev/null >/dev/null 2>&1 || true
    kill "$wineserver_pid" 2>/dev/null || true
    wait "$wineserver_pid" 2>/dev/null || true
}
