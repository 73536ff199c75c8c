#!/usr/bin/env bash
# TidepaneSaver under Debian's XScreenSaver daemon, end to end, as the README sets it up.
#
#   scripts/check-xscreensaver.sh [build folder] [rounds]     (defaults: out/build, 10)
#
# Installs the build into a throw-away prefix, starts Xvfb and the xscreensaver daemon as the
# unprivileged user "nobody" (the daemon refuses to run as root) with a home of its own whose
# ~/.xscreensaver runs only its first mode, which `tidepane xscreensaver enable` makes
# Tidepane, and then, round by round: `xscreensaver-command
# -activate` must start TidepaneSaver and show the sample motif full screen (a screenshot is
# compared with the picture), `-deactivate` must end TidepaneSaver within a second of
# XScreenSaver ending it. At the end no TidepaneSaver may be left. Screenshots and the logs
# stay in the folder it names.
# Needs root (for runuser), xscreensaver, Xvfb, ImageMagick; without them it exits 77
# (skipped, as the test suite counts it).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/out/build}" && pwd)
rounds=${2:-10}
user=nobody
[ "$(id -u)" = 0 ] || { echo "run as root: the daemon is started as the user $user" >&2; exit 77; }
for tool in xscreensaver xscreensaver-command Xvfb import compare runuser; do
  command -v "$tool" >/dev/null || { echo "missing $tool" >&2; exit 77; }
done
runuser -u "$user" -- true 2>/dev/null || { echo "cannot run programs as the user $user here" >&2; exit 77; }

work=$(mktemp -d /tmp/tidepane-xscreensaver.XXXXXX)
chmod 755 "$work"
xvfb_pid=""
daemon_pid=""
cleanup() {
  [ -n "$daemon_pid" ] && kill "$daemon_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  # Screenshots and logs stay; the installation goes.
  rm -rf "$work/prefix"
}
trap cleanup EXIT

# The installation, relocated: it must find its machine folder beside its executable.
cmake --install "$build" --prefix "$work/prefix" >/dev/null
saver="$work/prefix/bin/TidepaneSaver"

# Xvfb picks a free display and writes its number once it accepts clients.
width=1024 height=768
Xvfb -displayfd 5 -screen 0 "${width}x${height}x24" -nolisten tcp 5>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
display=":$(tr -d '\n' < "$work/display")"

# The user's home: XScreenSaver runs only its first mode, with no fades and no lock, and
# "tidepane xscreensaver enable" makes Tidepane that mode, as a user would.
home="$work/home"
mkdir -p "$home"
cat > "$home/.xscreensaver" <<EOF
mode:		one
selected:	0
timeout:	0:30:00
lock:		False
fade:		False
unfade:		False
splash:		False
EOF
chown -R "$user" "$home"
as_user() {
  runuser -u "$user" -- env -i HOME="$home" DISPLAY="$display" PATH=/usr/bin:/bin \
    PULSE_SERVER=unix:/nonexistent TIDEPANE_TRACE="$home/trace.log" "$@"
}
as_user "$work/prefix/bin/tidepane" xscreensaver enable > "$work/enable.log" ||
  { cat "$work/enable.log" >&2; echo "tidepane xscreensaver enable failed" >&2; exit 1; }
saver_pids() { pgrep -u "$user" -f "^$saver" || true; }

as_user xscreensaver -no-splash -verbose > "$work/daemon.log" 2>&1 &
daemon_pid=$!
sleep 2

# The sample motif as a maximised motif shows it on the whole screen.
convert "$root/resources/themes/lake-dusk.jpg" -resize "${width}x${height}!" "$work/expected.png"

failed=0
for round in $(seq "$rounds"); do
  as_user xscreensaver-command -activate > /dev/null
  shown=""
  for _ in $(seq 150); do
    if [ -n "$(saver_pids)" ]; then
      DISPLAY="$display" import -window root "$work/round-$round.png" 2>/dev/null || true
      # Mean absolute difference to the picture, 0 ... 1.
      diff=$(compare -metric MAE "$work/round-$round.png" "$work/expected.png" null: 2>&1 \
               | sed -E 's/.*\((.*)\).*/\1/' || true)
      if awk -v d="$diff" 'BEGIN { exit !(d != "" && d < 0.08) }'; then shown=$diff; break; fi
    fi
    sleep 0.2
  done
  pids=$(saver_pids)
  if [ -z "$shown" ]; then
    echo "round $round: the motif did not show (last difference ${diff:-none})"; failed=1
  fi
  # XScreenSaver's display process (xscreensaver-gfx) ends the hack as it exits on
  # deactivation, and now and then takes seconds to get there: the hack is timed from then.
  gfx=$(pgrep -u "$user" -f '^xscreensaver-gfx' || true)
  as_user xscreensaver-command -deactivate > /dev/null
  deactivated=$(date +%s%N)
  for _ in $(seq 1000); do
    [ -z "$gfx" ] || ! kill -0 $gfx 2>/dev/null && break
    sleep 0.01
  done
  start=$(date +%s%N)
  daemon_ms=$(( (start - deactivated) / 1000000 ))
  gone_ms=""
  for _ in $(seq 300); do
    if [ -z "$(saver_pids)" ]; then gone_ms=$(( ($(date +%s%N) - start) / 1000000 )); break; fi
    sleep 0.01
  done
  if [ -z "$gone_ms" ]; then
    echo "round $round: TidepaneSaver (pid $pids) still runs 3 s after XScreenSaver ended it"; failed=1
  elif [ "$gone_ms" -gt 1000 ]; then
    echo "round $round: TidepaneSaver ended $gone_ms ms after XScreenSaver ended it (more than a second)"; failed=1
  else
    echo "round $round: motif shown (difference $shown), pid $pids ended $gone_ms ms after XScreenSaver ended it" \
         "($daemon_ms ms after deactivation)"
  fi
done

sleep 1
left=$(saver_pids)
if [ -n "$left" ]; then echo "left behind: $left"; failed=1; else echo "no TidepaneSaver left behind"; fi
crashes=$(grep -c 'TidepaneSaver.*\(crashed\|exited with status [1-9]\|exited unexpectedly\)' "$work/daemon.log" || true)
[ "$crashes" = 0 ] || { echo "the daemon reports $crashes abnormal ends of TidepaneSaver"; failed=1; }
echo "screenshots and logs: $work"
exit "$failed"
