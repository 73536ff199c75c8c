#!/usr/bin/env bash
# Installs what is missing, builds the project and runs the whole test suite. With CI=true,
# tests that need a tool (Xvfb, the accessibility bus, XScreenSaver) fail where it is missing
# instead of skipping, so a green run means they ran.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-packages.sh"
build=${TIDEPANE_BUILD_DIR:-$top/build}
jobs=$(nproc)
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
# Whatever this configure found must come from the install list, or a fresh machine fails.
"$top/scripts/check-build-packages.sh" "$build"
cmake --build "$build" -j "$jobs"
export QT_QPA_PLATFORM=offscreen PULSE_SERVER=unix:/nonexistent
ctest --test-dir "$build" --output-on-failure -j "$jobs"

# The pixel code again under AddressSanitizer and UndefinedBehaviorSanitizer, where a write one
# pixel past a buffer would pass unnoticed in the build above.
sanitize=${TIDEPANE_SANITIZE_BUILD_DIR:-$build-sanitize}
cmake -S "$top" -B "$sanitize" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTIDEPANE_SANITIZE=ON -DTIDEPANE_BUILD_BENCHMARKS=OFF
cmake --build "$sanitize" -j "$jobs" --target render_tests effects_tests
for suite in render effects; do
  ctest --test-dir "$sanitize/tests/$suite" --output-on-failure -j "$jobs"
done
