#!/usr/bin/env bash
# Start-up time, CPU time and memory of the running screen saver and of the X server that
# shows it.
#
#   bench/saver-cpu.sh [build folder] [seconds] [screens]     (defaults: out/build, 30, 1)
#
# Starts Xvfb with one or more screens of 1920 × 1080 and, in a throw-away home and machine
# folder, runs TidepaneSaver /s full screen (one window per screen) on the default sample motif
# at 30 frames per second twice: the first start sets the home up (the waiting window, the
# sample copy), the second is measured. It reports the time from the process start to the first
# frame on the screen, and reads utime + stime and VmRSS of both processes from /proc over the
# measuring window. The program's trace gives the frames each window presented, so the figure
# is CPU time per presented frame. Targets: the first frame within the cover's fade (about
# 0.5 s), at most 3 ms for both processes together per 1920 × 1080 frame, at most 64 MB for the
# screen saver on one screen, memory not growing, and both in proportion to the screens covered.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/out/build}" && pwd)
seconds=${2:-30}
screens=${3:-1}
source "$root/bench/bench-session.sh"

# Waits until the trace has n lines naming a first frame (one per window and start); prints
# when the last window appeared and showed its first frame.
first_frame() {
  for _ in $(seq 300); do
    count=$(grep -c 'First frame on the screen' "$TIDEPANE_TRACE" 2>/dev/null || true)
    [ "${count:-0}" -ge "$1" ] && break
    sleep 0.1
  done
  grep -o 'Window on the screen.*' "$TIDEPANE_TRACE" | tail -1
  grep -o 'First frame on the screen.*' "$TIDEPANE_TRACE" | tail -1
}

# The first start sets the home up; a key ends it.
"$saver_bin" /s &
saver_pid=$!
bench_pids=("$saver_pid")
first_frame "$screens" >/dev/null
sleep 1
xdotool key space
wait "$saver_pid" || true

"$saver_bin" /s &
saver_pid=$!
bench_pids=("$saver_pid")
first_frame $(( 2 * screens ))
sleep 5  # the fade-in is over

ticks=$(getconf CLK_TCK)
rss() { awk '/VmRSS/ { print $2 }' "/proc/$1/status"; }

saver_cpu0=$(cpu "$saver_pid"); xvfb_cpu0=$(cpu "$xvfb_pid")
t0=$(date +%s.%N)
echo "time_s saver_rss_kb xvfb_rss_kb"
for ((i = 0; i <= seconds; i += 5)); do
  echo "$i $(rss "$saver_pid") $(rss "$xvfb_pid")"
  [ "$i" -lt "$seconds" ] && sleep $(( seconds - i < 5 ? seconds - i : 5 ))
done
saver_cpu1=$(cpu "$saver_pid"); xvfb_cpu1=$(cpu "$xvfb_pid")
t1=$(date +%s.%N)

# End the screen saver with a key, as a user would; its trace then has the frame count of
# every window (frames added up, running time the longest).
xdotool key space
wait "$saver_pid" || true
bench_pids=()
frames_lines=$(grep -o 'Frames presented: [0-9]* in [0-9]* ms' "$TIDEPANE_TRACE" | tail -n "$screens")
frames=$(echo "$frames_lines" | awk '{ sum += $3 } END { print sum }')
frames_ms=$(echo "$frames_lines" | awk '$5 > max { max = $5 } END { print max }')

awk -v sc="$(( saver_cpu1 - saver_cpu0 ))" -v xc="$(( xvfb_cpu1 - xvfb_cpu0 ))" -v hz="$ticks" \
    -v t0="$t0" -v t1="$t1" -v frames="$frames" -v fms="$frames_ms" -v screens="$screens" 'BEGIN {
  window = t1 - t0; fps = frames / (fms / 1000.0); presented = fps * window
  printf "window %.1f s, %.1f frames/s presented on %d screen(s) of 1920 x 1080 (%d frames in %.1f s of running)\n", window, fps, screens, frames, fms / 1000.0
  printf "CPU saver  %.2f s = %.2f ms/frame\n", sc / hz, 1000.0 * sc / hz / presented
  printf "CPU Xvfb   %.2f s = %.2f ms/frame\n", xc / hz, 1000.0 * xc / hz / presented
  printf "CPU total  %.2f ms/frame (target: at most 3 ms)\n", 1000.0 * (sc + xc) / hz / presented
}'
