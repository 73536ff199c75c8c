#!/usr/bin/env bash
# The install-list check on a build that found three packages (GTest and Google Benchmark in
# config mode, SQLite through its find module; their files taken from this build's cache),
# against small install lists: it passes when each owning package is listed or pulled in by a
# listed one, and fails naming what is not there.
#   CheckBuildPackagesTest.sh CHECK-SCRIPT REAL-CMAKECACHE WORK-FOLDER
set -euo pipefail
check=$1
real_cache=$2
work=$3
rm -rf "$work"
mkdir -p "$work/build"
failed=0
fail() { echo "FAIL: $*"; failed=1; }

cached() { grep -m1 "^$1:" "$real_cache" | cut -d= -f2-; }
gtest_dir=$(cached GTest_DIR) benchmark_dir=$(cached benchmark_DIR) sqlite=$(cached SQLite3_LIBRARY)
[ -n "$gtest_dir" ] && [ -n "$benchmark_dir" ] && [ -n "$sqlite" ] ||
  { echo "FAIL: this build's cache lacks GTest, benchmark or SQLite3"; exit 1; }
unowned="$work/libunowned.so"
touch "$unowned"

# A cache as CMake writes it; an optional part of a find module is not checked.
write_cache() {
  printf '%s\n' "# This is the CMakeCache file." \
    "GTest_DIR:PATH=$gtest_dir" "benchmark_DIR:PATH=$benchmark_dir" "SQLite3_LIBRARY:FILEPATH=$sqlite" \
    "OPENGL_egl_LIBRARY:FILEPATH=$unowned" "Missing_DIR:PATH=Missing_DIR-NOTFOUND" "$@" > "$work/build/CMakeCache.txt"
}

# expect STATUS LIST-PACKAGES EXPECTED-OUTPUT-PATTERN
expect() {
  local status=$1 packages=$2 pattern=$3 output actual=0
  printf '%s\n' "# comment" $packages "" > "$work/list.txt"
  output=$("$check" "$work/build" "$work/list.txt" 2>&1) || actual=$?
  if [ "$actual" != "$status" ] || ! grep -qE -- "$pattern" <<<"$output"; then
    fail "list '$packages': status $actual (expected $status), output:"$'\n'"$output"
  fi
  [ "$status" = 0 ] || ! grep -q 'MISSING:.*libgtest-dev' <<<"$output" ||
    fail "list '$packages': libgtest-dev, pulled in by libgmock-dev, was named"
}

write_cache
# libgmock-dev depends on libgtest-dev: a package pulled in counts as installed.
expect 0 "libgmock-dev libbenchmark-dev libsqlite3-dev" '^All 3 files'
expect 1 "libgmock-dev libsqlite3-dev" '^MISSING: Debian package libbenchmark-dev is neither'
expect 1 "libgmock-dev libbenchmark-dev" '^MISSING: Debian package libsqlite3-dev is neither'

write_cache "Unowned_LIBRARY:FILEPATH=$unowned"
expect 1 "libgmock-dev libbenchmark-dev libsqlite3-dev" "^MISSING: $unowned \\(Unowned_LIBRARY\\) belongs to no Debian package"

rm -rf "$work"
exit "$failed"
