#!/usr/bin/env bash
# Builds the Debian package of Tidepane from a clean build and checks it with lintian:
# configures a fresh build folder for /usr with Debian's hardening flags and without the
# tests, builds it, packs it with CPack. The package lands in ./out (or the folder given).
#
#   scripts/package-deb.sh [OUTPUT-FOLDER]
#
# Install it with "sudo apt install ./out/tidepane_VERSION_ARCH.deb".
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(mkdir -p "${1:-$root/out}" && cd "${1:-$root/out}" && pwd)
build="$out/package-build"

"$root/scripts/install-packages.sh" lintian

# Debian's build flags with every hardening feature. CMake reads CFLAGS, CXXFLAGS and LDFLAGS;
# the preprocessor flags (_FORTIFY_SOURCE) go with them.
cd "$root"
eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
export CFLAGS="$CPPFLAGS $CFLAGS" CXXFLAGS="$CPPFLAGS $CXXFLAGS"

rm -rf "$build"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr \
  -DBUILD_TESTING=OFF -DTIDEPANE_BUILD_BENCHMARKS=OFF
cmake --build "$build" -j "$(nproc)"
rm -f "$out"/tidepane_*.deb
cpack --config "$build/CPackConfig.cmake" -B "$out"
deb=$(ls "$out"/tidepane_*.deb)
lintian --fail-on error --display-info "$deb"
echo "Package: $deb"
