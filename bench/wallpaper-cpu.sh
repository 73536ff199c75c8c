#!/usr/bin/env bash
# CPU time per frame of the live wallpaper beside XScreenSaver's `ripples`, on the same screen
# in the same run.
#
#   bench/wallpaper-cpu.sh [build folder] [seconds]     (defaults: out/build, 20)
#
# Starts Xvfb with one screen of 1920 × 1080 that keeps its picture in a file, runs
# `TidepaneSaver --wallpaper` on the default sample motif at 30 frames per second, then
# `ripples -root` with its own defaults, each alone for the measuring window after a few seconds
# to settle. It counts the frames that reached the screen (screen-frames.py reads the screen
# file every 5 ms) and reads utime + stime of the program and of Xvfb from /proc, so each figure
# is the CPU time of program plus display server per frame on the screen. Target: the wallpaper
# at most 0.5 × ripples' CPU per frame.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/out/build}" && pwd)
seconds=${2:-20}
screens=1
ripples=/usr/libexec/xscreensaver/ripples
[ -x "$ripples" ] || { echo "missing $ripples (package xscreensaver-data)" >&2; exit 2; }
mkdir -p "${TMPDIR:-/tmp}"
frame_buffer=$(mktemp -d)
xvfb_options=(-fbdir "$frame_buffer")
source "$root/bench/bench-session.sh"
ticks=$(getconf CLK_TCK)

# Runs a program alone on the screen and prints "<frames> <CPU ticks of program and Xvfb>".
measure() {
  "$@" &
  local pid=$!
  bench_pids=("$pid")
  sleep 5  # started, the first motif prepared, the cover's fade-in over
  local cpu0=$(( $(cpu "$pid") + $(cpu "$xvfb_pid") ))
  local frames
  frames=$("$root/bench/screen-frames.py" "$frame_buffer/Xvfb_screen0" "$seconds")
  local cpu1=$(( $(cpu "$pid") + $(cpu "$xvfb_pid") ))
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  bench_pids=()
  echo "$frames $(( cpu1 - cpu0 ))"
}

read -r wallpaper_frames wallpaper_cpu < <(measure "$saver_bin" --wallpaper)
read -r ripples_frames ripples_cpu < <(measure "$ripples" -root)
rm -rf "$frame_buffer"

awk -v wf="$wallpaper_frames" -v wc="$wallpaper_cpu" -v rf="$ripples_frames" -v rc="$ripples_cpu" \
    -v hz="$ticks" -v s="$seconds" 'BEGIN {
  w = wf > 0 ? 1000.0 * wc / hz / wf : 0; r = rf > 0 ? 1000.0 * rc / hz / rf : 0
  printf "1920 x 1080, %d s each, program plus Xvfb\n", s
  printf "wallpaper  %5d frames (%.1f/s), CPU %.2f s = %.2f ms/frame\n", wf, wf / s, wc / hz, w
  printf "ripples    %5d frames (%.1f/s), CPU %.2f s = %.2f ms/frame\n", rf, rf / s, rc / hz, r
  if (r > 0) printf "wallpaper / ripples: %.2f (target: at most 0.5)\n", w / r
}'
