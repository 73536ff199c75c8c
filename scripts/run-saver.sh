#!/usr/bin/env bash
# Builds Tidepane, installs it into ./out/prefix (program, render library, sample motifs and
# the machine-wide settings) and starts the screen saver on the bundled sample motif. The
# first start copies the samples into "~/Documents/korvani tidepane" (a waiting window shows
# for two seconds).
#
#   scripts/run-saver.sh            full screen: any key, mouse button or mouse movement ends it
#   scripts/run-saver.sh --window   as a window: right click for the menu, "Exit" ends it
#
# --window is passed on to the program, which then opens the movable window for this run only;
# the stored setting "ModeApplication" stays as it is.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
case "${1:-}" in
  "" | --window) ;;
  *) echo "usage: $0 [--window]" >&2; exit 2 ;;
esac

"$root/scripts/install-packages.sh"

build="$root/out/build"
prefix="$root/out/prefix"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_INSTALL_PREFIX="$prefix"
# The installed programs first; should another installed target be missing, build them all.
cmake --build "$build" -j2 --target TidepaneSaver TidepaneRender TidepaneMusic tidepane
if ! cmake --install "$build" >/dev/null 2>&1; then
  cmake --build "$build" -j2
  cmake --install "$build"
fi

exec "$prefix/bin/TidepaneSaver" /s "$@"
