#!/usr/bin/env bash
# Installs what is missing, builds the project and runs the whole test suite.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-packages.sh"
build=${TIDEPANE_BUILD_DIR:-$top/build}
jobs=$(nproc)
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j "$jobs"
export QT_QPA_PLATFORM=offscreen PULSE_SERVER=unix:/nonexistent
ctest --test-dir "$build" --output-on-failure -j "$jobs"
