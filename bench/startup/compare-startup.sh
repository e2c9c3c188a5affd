#!/bin/sh
# Start-up of Tarabead against an empty Qt 6 main window, side by side in one run: from the start
# of each program to its window mapped on screen, the two started in turn (A B A B ...).
#
#   bench/startup/compare-startup.sh [BUILD_FOLDER] [RUNS]      (defaults: build, 9)
#
# Runs on an X display of its own (Xvfb) with the openbox window manager and, inside a D-Bus
# session, the accessibility bus on, as on a desktop. Tarabead gets empty settings and runtime
# folders, so no update question and no lock of a running copy stand in its way. Prints each
# pair and the median ratio Tarabead / empty window.
set -eu
cd "$(dirname "$0")/../.."
build="${1:-build}"
runs="${2:-9}"
cmake --build "$build" --target tarabead tarabead_empty_main_window tarabead_window_mapped >/dev/null
if [ -z "${TARABEAD_STARTUP_INSIDE:-}" ]; then
    TARABEAD_STARTUP_INSIDE=1 exec dbus-run-session -- "$0" "$build" "$runs"
fi

work=$(mktemp -d)
xvfb_pid=""
wm_pid=""
cleanup() {
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT INT TERM

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in 1 2 3 4 5 6 7 8 9 10; do
    [ -s "$work/display" ] && break
    sleep 0.5
done
DISPLAY=":$(cat "$work/display")"
export DISPLAY
openbox >/dev/null 2>&1 &
wm_pid=$!
sleep 1

mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORMTHEME=
# A first start writes the settings (the update question's date), as a user's earlier starts have.
"$build/bench/tarabead_window_mapped" --runs 1 "$build/tarabead" >/dev/null
"$build/bench/tarabead_window_mapped" --runs "$runs" "$build/tarabead" \
    --vs "$build/bench/tarabead_empty_main_window"
