# The set-up the screen-saver benchmarks share, sourced by them with `root`, `build` and
# `screens` set (and optionally the array `xvfb_options`): checks the programs, makes a
# throw-away home and machine folder with the sample motifs and the machine-wide defaults at
# 30 fps, and starts Xvfb with that many 1920 × 1080 screens. It sets `work`, `saver_bin`,
# `xvfb_pid` and DISPLAY; programs the benchmark starts go in `bench_pids`, which the cleanup
# at exit ends with Xvfb.
saver_bin="$build/bin/TidepaneSaver"
tool="$build/bin/tidepane"
for f in "$saver_bin" "$tool"; do
  [ -x "$f" ] || { echo "missing $f: build TidepaneSaver, TidepaneRender and tidepane first" >&2; exit 2; }
done

work=$(mktemp -d)
xvfb_pid=""
bench_pids=()
cleanup() {
  for pid in "${bench_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export XDG_RUNTIME_DIR="$work/run" TIDEPANE_MACHINE_DIR="$work/machine"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" "$TIDEPANE_MACHINE_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
cp -r "$root/resources/themes" "$TIDEPANE_MACHINE_DIR/Themes"
sed -e "s|@TIDEPANE_MACHINE_FOLDER@|$TIDEPANE_MACHINE_DIR|" -e 's|^"Framerate"=.*|"Framerate"="30"|' \
  "$root/resources/machine-defaults.reg" > "$work/machine.reg"
"$tool" reg import "$work/machine.reg"
export TIDEPANE_TRACE="$work/trace.log" PULSE_SERVER=unix:/nonexistent QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY XSCREENSAVER_WINDOW

# Xvfb picks a free display and writes its number once it accepts clients.
screen_options=()
for ((n = 0; n < screens; n++)); do screen_options+=(-screen "$n" 1920x1080x24); done
Xvfb -displayfd 5 "${screen_options[@]}" ${xvfb_options[@]+"${xvfb_options[@]}"} -nolisten tcp 5>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(tr -d '\n' < "$work/display")"

# CPU time (clock ticks, user and system) of a process so far.
cpu() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
