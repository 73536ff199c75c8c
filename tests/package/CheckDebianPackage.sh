#!/usr/bin/env bash
# Builds the Debian package from this build tree with CPack, checks its control data and file
# list, installs it into a fresh dpkg root, runs both programs from there, writes a machine-wide
# value that a reinstall must keep, and purges it again, which must leave no file behind.
#   CheckDebianPackage.sh BUILD-FOLDER WORK-FOLDER
set -euo pipefail
build=$1
work=$2
rm -rf "$work"
mkdir -p "$work/out" "$work/home"

fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack failed"; }
debs=("$work"/out/tidepane_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one tidepane_*.deb in $work/out"
deb=${debs[0]}

# Control data: the libraries found by dpkg-shlibdeps and the packages loaded at run time.
info=$(dpkg-deb --info "$deb")
depends=$(dpkg-deb --field "$deb" Depends)
for needed in libqt6widgets6 libqt6multimedia6 libsqlite3-0 libc6 \
              gstreamer1.0-plugins-good fonts-liberation2 qt6-image-formats-plugins; do
  grep -qE "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
[ "$(dpkg-deb --field "$deb" Package)" = tidepane ] || fail "package name: $info"

# The file list: everything under /usr, and each part of the installation present.
contents=$(dpkg-deb --contents "$deb" | awk '{print $NF}' | sed 's|^\./|/|')
outside=$(grep -vE '^/(usr(/.*)?)?$' <<<"$contents" || true)
[ -z "$outside" ] || fail "files outside /usr: $outside"
for file in /usr/bin/TidepaneSaver /usr/bin/tidepane /usr/lib/tidepane/libTidepaneRender.so /usr/lib/tidepane/libTidepaneMusic.so \
            /usr/share/tidepane/registry.sqlite3 /usr/share/tidepane/Themes/LICENSES.md \
            /usr/share/xscreensaver/config/tidepanesaver.xml \
            /usr/share/applications/tidepane-settings.desktop \
            /usr/share/icons/hicolor/scalable/apps/tidepane.svg \
            /usr/share/metainfo/org.korvani.tidepane.metainfo.xml \
            /usr/share/man/man1/TidepaneSaver.1.gz /usr/share/man/man1/tidepane.1.gz \
            /usr/share/doc/tidepane/copyright /usr/share/doc/tidepane/changelog.gz; do
  grep -qxF "$file" <<<"$contents" || fail "$file is not in the package"
done

# A fresh root with an empty package database. The libraries the programs need come from
# this machine, so dependencies are not checked there, and the maintainer scripts run here
# with DPKG_ROOT naming the root (it has no shell to run them in).
root="$work/root"
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status"
dpkg_options=(--root="$root" --force-depends --force-bad-path --force-script-chrootless --log=/dev/null)
[ "$(id -u)" -eq 0 ] || dpkg_options+=(--force-not-root)
dpkg "${dpkg_options[@]}" --install "$deb" >"$work/dpkg.log" 2>&1 ||
  { cat "$work/dpkg.log"; fail "dpkg --install failed"; }

# Run from the fresh root: no machine folder named, so the programs find the installed one
# beside themselves; the user's files go to a home of their own.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export XDG_RUNTIME_DIR="$work/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=offscreen
unset TIDEPANE_MACHINE_DIR
"$root/usr/bin/TidepaneSaver" --help | grep -q '^Usage: TidepaneSaver' || fail "TidepaneSaver --help"
install_dir=$("$root/usr/bin/tidepane" reg get 'HKEY_LOCAL_MACHINE\Software\korvani\tidepane' InstallDir)
[ "$install_dir" = /usr/share/tidepane ] || fail "machine-wide InstallDir is '$install_dir'"
themes="$root/usr/share/tidepane/Themes"
"$root/usr/bin/tidepane" snapshot --profile "$themes/lake-dusk.mtp" --picture "$themes/lake-dusk.jpg" \
  --size 160x100 --frames 3 --seed 1 --out "$work/snapshot.png" >"$work/snapshot.log" 2>&1 ||
  { cat "$work/snapshot.log"; fail "tidepane snapshot"; }
# Only the picture drawn, the frame count, rate and time: no picture or render-library complaint.
grep -qxF "motif: $themes/lake-dusk.jpg" "$work/snapshot.log" &&
  grep -qx 'frames: 3 at 25 per second, ms/frame: .*' "$work/snapshot.log" && [ "$(wc -l <"$work/snapshot.log")" -eq 2 ] ||
  { cat "$work/snapshot.log"; fail "tidepane snapshot reported a problem"; }
colours=$(identify -format '%k' "$work/snapshot.png") || fail "no snapshot written"
[ "$colours" -gt 100 ] || fail "the snapshot has $colours colours: the picture did not load"

# A machine-wide value goes to the root's /etc, not into the package's files, and survives a
# reinstall; the shipped defaults are still read beside it.
address_key='HKEY_LOCAL_MACHINE\Software\korvani\tidepane\UpdatePanel'
"$root/usr/bin/tidepane" reg set "$address_key" ServiceAddress http://news.example.org:8080 ||
  fail "machine-wide reg set"
[ -f "$root/etc/korvani/tidepane/registry.sqlite3" ] || fail "the machine-wide value is not in /etc"
changed=$(dpkg --root="$root" --verify tidepane) || true
[ -z "$changed" ] || fail "the machine-wide write changed the package's files: $changed"
dpkg "${dpkg_options[@]}" --install "$deb" >>"$work/dpkg.log" 2>&1 ||
  { cat "$work/dpkg.log"; fail "dpkg --install again failed"; }
address=$("$root/usr/bin/tidepane" reg get "$address_key" ServiceAddress)
[ "$address" = http://news.example.org:8080 ] || fail "after a reinstall the machine-wide value is '$address'"
install_dir=$("$root/usr/bin/tidepane" reg get 'HKEY_LOCAL_MACHINE\Software\korvani\tidepane' InstallDir)
[ "$install_dir" = /usr/share/tidepane ] || fail "beside the written value, InstallDir reads '$install_dir'"
exported=$("$root/usr/bin/tidepane" reg export 'HKEY_LOCAL_MACHINE\Software\korvani\tidepane')
grep -qF '"ServiceAddress"="http://news.example.org:8080"' <<<"$exported" &&
  grep -qF '"InstallDir"="/usr/share/tidepane"' <<<"$exported" ||
  fail "the machine-wide export lacks the written value or the defaults: $exported"
# Someone other than root cannot write machine-wide, and is told why.
if [ "$(id -u)" -eq 0 ] && command -v runuser >/dev/null; then
  if refusal=$(runuser -u nobody -- "$root/usr/bin/tidepane" reg set "$address_key" ServiceAddress x 2>&1); then
    fail "nobody wrote a machine-wide value"
  fi
  grep -q 'Permission denied.*written as root' <<<"$refusal" || fail "the refusal says: $refusal"
fi

dpkg "${dpkg_options[@]}" --purge tidepane >>"$work/dpkg.log" 2>&1 ||
  { cat "$work/dpkg.log"; fail "dpkg --purge failed"; }
left=$(cd "$root" && find . -mindepth 1 -not -path './etc' -not -path './var' -not -path './var/lib' \
         -not -path './var/lib/dpkg' -not -path './var/lib/dpkg/*')
[ -z "$left" ] || fail "left behind after purge: $left"
rm -rf "$work"
echo "$(basename "$deb"): installed, ran and purged cleanly"
