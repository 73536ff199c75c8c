#!/usr/bin/env bash
# Checks that the install list brings everything a configured build found, so that a fresh
# machine, which installs only that list, configures as this one did.
#
#   scripts/check-build-packages.sh BUILD-FOLDER [PACKAGE-LIST]   (default: debian-packages.txt)
#
# What the build found, from its CMakeCache.txt: the configuration file of each CMake package
# found in config mode (<Name>_DIR), the libraries that module-mode and pkg-config searches
# found (the main library <Name>_LIBRARY of a find module, not its optional parts such as
# OPENGL_egl_LIBRARY; pkgcfg_lib_* of pkg-config), and pkg-config itself. Each file is traced with dpkg to
# the Debian package that owns it; that package must be in the list or pulled in by it
# (Depends and Pre-Depends, followed to the end). Every one that is not is named, and the
# check fails.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:?usage: $0 BUILD-FOLDER [PACKAGE-LIST]}
list=${2:-$here/debian-packages.txt}
cache="$build/CMakeCache.txt"
[ -f "$cache" ] || { echo "no $cache: configure the build first" >&2; exit 2; }

# "WHAT<tab>FILE" for every file the build found.
found_files() {
  local name type value
  while IFS= read -r line; do
    [[ $line =~ ^([A-Za-z0-9_.+-]+):(PATH|FILEPATH)=(.+)$ ]] || continue
    name=${BASH_REMATCH[1]} type=${BASH_REMATCH[2]} value=${BASH_REMATCH[3]}
    [[ $value == *-NOTFOUND ]] && continue
    if [[ $type == PATH && $name == *_DIR ]]; then
      local package=${name%_DIR}
      for config in "$value/${package}Config.cmake" "$value/${package,,}-config.cmake"; do
        [ -f "$config" ] && printf 'CMake package %s\t%s\n' "$package" "$config" && break
      done
    elif [[ $type == FILEPATH && ( $name =~ ^[A-Za-z0-9]+_LIBRARY(_RELEASE)?$ || $name == pkgcfg_lib_* ||
                                   $name == PKG_CONFIG_EXECUTABLE ) ]]; then
      printf '%s\t%s\n' "$name" "$value"
    fi
  done < "$cache"
}

# The paths under which dpkg may know a file: merged /usr lets a file be found under /lib
# while dpkg lists it under /usr/lib, and the other way round.
aliases() {
  local resolved
  resolved=$(readlink -f "$1" 2>/dev/null || true)
  for path in "$1" $resolved; do
    echo "$path"
    case $path in
      /usr/*) echo "${path#/usr}" ;;
      /*) echo "/usr$path" ;;
    esac
  done
}

mapfile -t listed < <(grep -v '^[[:space:]]*\(#\|$\)' "$list" | tr -d '[:blank:]')
[ ${#listed[@]} -gt 0 ] || { echo "$list names no package" >&2; exit 2; }
# The list and everything its packages depend on, virtual package names included.
declare -A brought
while IFS= read -r package; do
  brought[$package]=1
done < <(apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks \
           --no-replaces --no-enhances "${listed[@]}" 2>/dev/null | grep -v '^ ' | tr -d '<>' | sed 's/:.*//')

mapfile -t found < <(found_files)
[ ${#found[@]} -gt 0 ] || { echo "$cache names nothing the build found" >&2; exit 2; }
# The owners of every alias of every found file, from one dpkg query: path → "pkg pkg".
declare -A owners
while IFS= read -r answer; do
  [[ $answer == diversion\ * ]] && continue
  packages=${answer%%: /*}
  owners[${answer#"$packages: "}]=$(tr ',' ' ' <<<"$packages" | sed -E 's/:[a-z0-9]+//g')
done < <(for entry in "${found[@]}"; do aliases "${entry#*$'\t'}"; done | sort -u |
           xargs -r -d '\n' dpkg-query -S 2>/dev/null || true)

missing=0
for entry in "${found[@]}"; do
  what=${entry%%$'\t'*} file=${entry#*$'\t'}
  owning=""
  while IFS= read -r alias; do
    [ -n "${owners[$alias]:-}" ] && owning=${owners[$alias]} && break
  done < <(aliases "$file")
  if [ -z "$owning" ]; then
    echo "MISSING: $file ($what) belongs to no Debian package: install it from a package in $list"
    missing=1
    continue
  fi
  ok=0
  for package in $owning; do
    [ -n "${brought[$package]:-}" ] && ok=1
  done
  if [ "$ok" = 0 ]; then
    echo "MISSING: Debian package $owning is neither in $list nor pulled in by it (it holds $file, $what)"
    missing=1
  fi
done

[ "$missing" = 0 ] || exit 1
echo "All ${#found[@]} files the build found come from packages that $list installs."
