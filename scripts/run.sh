#!/usr/bin/env bash
# Sets up, builds in Release and starts the main program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-deps.sh

build=build/release
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DCURVETTA_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)"

exec "$build/bin/curvetta" "$@"
