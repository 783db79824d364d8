#!/usr/bin/env bash
# The program's desktop entry: the one the build wrote in the program folder passes
# desktop-file-validate without a word, names the program's window class and its icon, which the
# program folder holds at every size, and starts the program of that folder; the entry written for
# a program whose path holds a space, a quote, a dollar sign, a backslash or a per cent sign
# passes too, with the path escaped. Skipped (77) when desktop-file-validate is not installed.
# Usage: desktopEntryTest.sh PROGRAM-FOLDER SOURCE-FOLDER
set -uo pipefail
folder=$1 source=$2
if ! command -v desktop-file-validate >/dev/null; then
  echo "SKIPPED: desktop-file-validate is not installed (scripts/install-deps.sh installs desktop-file-utils)"
  exit 77
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

# validate ENTRY: desktop-file-validate has nothing to say about it, not even a hint.
validate() {
  local said
  said=$(desktop-file-validate "$1" 2>&1)
  local status=$?
  [[ $status -eq 0 && -z $said ]] || fail "desktop-file-validate on $1 (status $status): $said"
}
value() { sed -n "s/^$1=//p" "$2"; }

entry=$folder/zthTool.desktop
if [[ ! -f $entry ]]; then
  fail "no desktop entry in $folder"
else
  validate "$entry"
  [[ $(value StartupWMClass "$entry") == zthTool ]] || fail "the window class: $(value StartupWMClass "$entry")"
  [[ $(value Icon "$entry") == zthTool ]] || fail "the icon: $(value Icon "$entry")"
  [[ $(value Exec "$entry") == "\"$folder/zthTool\"" ]] || fail "the command: $(value Exec "$entry")"
  for size in 16 24 32 48 64 128 256; do
    icon=$folder/icons/hicolor/${size}x$size/apps/zthTool.png
    [[ -f $icon ]] || { fail "no icon of $size pixels"; continue; }
    # The PNG header's width and height, big-endian at bytes 16 and 20.
    read -r width height < <(od -An -tu1 -j16 -N8 "$icon" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
    [[ $width == "$size" && $height == "$size" ]] || fail "the icon of $size pixels is ${width}x$height"
  done
fi

# Paths that need escaping: what the entry's command must read for each.
while IFS='|' read -r program expected; do
  written=$scratch/case.desktop
  cmake -DSOURCE="$source" -DPROGRAM="$program" -DOUTPUT="$written" -P "$source/tests/scripts/writeDesktopEntry.cmake" ||
    { fail "the entry for $program was not written"; continue; }
  validate "$written"
  [[ $(value Exec "$written") == "$expected" ]] || fail "the command for $program: $(value Exec "$written"), not $expected"
done <<'CASES'
/opt/zth tool/zthTool|"/opt/zth tool/zthTool"
/opt/say "hi"/zthTool|"/opt/say \\"hi\\"/zthTool"
/opt/$HOME/`id`/zthTool|"/opt/\\$HOME/\\`id\\`/zthTool"
/opt/back\slash/zthTool|"/opt/back\\\\slash/zthTool"
/opt/100%/zthTool|"/opt/100%%/zthTool"
CASES

[[ $failures -eq 0 ]] && echo "the desktop entry passed"
exit $((failures > 0))
