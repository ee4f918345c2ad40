#!/usr/bin/env bash
# Sets up, builds with AddressSanitizer and UndefinedBehaviorSanitizer (clang, with the libFuzzer
# targets and the benchmarks) and runs every test through CTest: the unit and widget tests, then
# each fuzz target for a bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-deps.sh

build=build/test
CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCURVETTA_SANITIZE=ON -DCURVETTA_FUZZ=ON -DCURVETTA_TESTS=ON -DCURVETTA_BENCH=ON >/dev/null
cmake --build "$build" -j"$(nproc)"

export QT_QPA_PLATFORM=offscreen
cd "$build"
ctest --output-on-failure -j"$(nproc)" -LE fuzz
ctest --output-on-failure -j"$(nproc)" -L fuzz
