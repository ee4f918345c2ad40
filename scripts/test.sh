#!/usr/bin/env bash
# Sets up and runs every test through CTest, in two builds:
#  - the sanitizer build (clang, AddressSanitizer and UndefinedBehaviorSanitizer, with the libFuzzer
#    targets and the benchmarks): every test program, then each fuzz target for a bounded time;
#  - the Release build that scripts/run.sh makes for users (default compiler): every test program.
# The user-path tests (label "userpath") drive the real windows as a user does, on a virtual X
# server with a small window manager that this script starts and stops; the other widget tests run
# on Qt's offscreen platform.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-deps.sh

jobs=$(nproc)

# The display: Xvfb picks a free display number and writes it once it accepts clients; openbox
# touches a file once it manages windows.
xdir=$(mktemp -d)
xpids=()
stop_display() {
    local p
    for p in "${xpids[@]}"; do kill "$p" 2>/dev/null || true; done
    rm -rf "$xdir"
}
trap stop_display EXIT
Xvfb -displayfd 3 -screen 0 1400x900x24 -nolisten tcp 3>"$xdir/display" >"$xdir/xvfb.log" 2>&1 &
xpids+=($!)
for _ in $(seq 100); do [ -s "$xdir/display" ] && break; sleep 0.1; done
[ -s "$xdir/display" ] || { cat "$xdir/xvfb.log"; echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$xdir/display")"
openbox --sm-disable --startup "touch $xdir/wm-ready" >"$xdir/openbox.log" 2>&1 &
xpids+=($!)
for _ in $(seq 100); do [ -e "$xdir/wm-ready" ] && break; sleep 0.1; done
[ -e "$xdir/wm-ready" ] || { cat "$xdir/openbox.log"; echo "openbox did not start" >&2; exit 1; }

export QT_QPA_PLATFORM=offscreen  # the user-path tests ask for xcb themselves

build=build/test
CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCURVETTA_SANITIZE=ON -DCURVETTA_FUZZ=ON -DCURVETTA_TESTS=ON -DCURVETTA_BENCH=ON \
    -DCURVETTA_HEADER_CHECK=OFF >/dev/null
cmake --build "$build" -j"$jobs"
(cd "$build" && ctest --output-on-failure -j"$jobs" -LE fuzz)
(cd "$build" && ctest --output-on-failure -j"$jobs" -L fuzz)

build=build/release
# The release build also compiles every header on its own.
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DCURVETTA_TESTS=ON -DCURVETTA_HEADER_CHECK=ON >/dev/null
cmake --build "$build" -j"$jobs"
(cd "$build" && ctest --output-on-failure -j"$jobs")
