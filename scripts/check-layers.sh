#!/usr/bin/env bash
# Fails when a source file includes a header of a layer that its own layer may not reach: the layer
# order is app -> modules/*, lockscreen, export -> editkit -> ui -> platform/duilib -> platform/win,
# platform/gdiplus -> platform/sys, with model below every layer above platform/ and reaching only
# platform/sys and the encoder list of platform/gdiplus. The sub-folders of editkit/ are that one layer
# and may include each other; the rooms of lockscreen/ stand in an order of their own (host -> amazing
# -> reminders -> actions -> shared -> pendants), a room including only the rooms below it. Test folders
# follow the layer they test (a lock-screen test may reach every room) and may add tests/support. The
# template generator (templates/) draws from the model, the picture layer and the pages' own tables,
# never from a page. The amazing lock-screen layout has one door above the model, its accessor
# (lockscreen/pendants/amazingLayoutAccess*.cpp): no other file outside the model takes the layout
# node from the theme manager or commits it, and no test outside the model's takes the open theme's
# node but the accessor's own (a test may read a theme it opened again from its files).
# Usage: check-layers.sh [root folder], default the repository.
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root"

platform_all="platform/sys platform/gdiplus platform/win platform/duilib"
kit="model $platform_all ui"

# The include prefixes a layer folder may use, besides its own folder.
allowed_for() {
  case $1 in
    platform/sys) echo "" ;;
    platform/gdiplus) echo "platform/sys" ;;
    platform/win) echo "platform/sys platform/gdiplus" ;;
    platform/duilib) echo "platform/sys platform/gdiplus platform/win" ;;
    model) echo "platform/sys platform/gdiplus/imageEncoders.h" ;;
    ui) echo "model $platform_all" ;;
    editkit) echo "$kit" ;;
    export | modules/* | lockscreen) echo "$kit editkit" ;;
    templates) echo "model platform/sys platform/gdiplus $generator_tables" ;;
    app) echo "$kit editkit export modules lockscreen" ;;
  esac
}

# The rooms of lockscreen/, lowest first: each may include the rooms before it.
lock_rooms="pendants shared actions reminders amazing host"

# The tables of pages that the template generator draws its pictures from: plain data, no page.
generator_tables="editkit/simple/dialPadHotspots.h editkit/simple/simplePageRecords.h
  editkit/simple/simpleSampleTables.h editkit/simple/simpleSampleRows.h editkit/simple/shownSampleVersions.h
  editkit/pictures/shownScreenVersions.h
  modules/mms/simpleMmsTables.h modules/launcher_wallpaper_systemui/simpleSystemTables.h
  modules/launcher_wallpaper_systemui/simpleLauncherTables.h modules/global_icons/simpleGobleSamples.h
  modules/contacts/simpleContactsSamples.h lockscreen/pendants/transformPageSheet.h"

layers="platform/sys platform/gdiplus platform/win platform/duilib model ui editkit export
        modules/contacts modules/global_icons modules/launcher_wallpaper_systemui modules/mms lockscreen app"
# The first folders of the repository that an include can name.
project_roots="platform model ui editkit export modules lockscreen app support templates"

# The rooms of lockscreen/ that a file of lockscreen/<room>/ may include: its own and those below it.
rooms_for() {
  local room=$1 allowed="" r
  for r in $lock_rooms; do
    allowed="$allowed lockscreen/$r"
    [[ $r == "$room" ]] && break
  done
  echo "$allowed"
}

status=0
check_file_as_generator() {  # a table header the generator reads: it includes what the generator may
  local file=$1 line text target allowed
  allowed="templates $(allowed_for templates)"
  while IFS=: read -r line text; do
    target=${text#*\"}
    target=${target%%\"*}
    [[ " $project_roots " == *" ${target%%/*} "* ]] || continue
    local ok=0 prefix
    for prefix in $allowed; do
      if [[ $target == "$prefix" || $target == "$prefix"/* ]]; then ok=1; break; fi
    done
    if [[ $ok -eq 0 ]]; then
      echo "the generator's table $file may not include $target (the generator draws from no page): $file:$line"
      status=1
    fi
  done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" || true)
}
check_folder() {  # folder, layer, extra allowed prefixes
  local folder=$1 layer=$2 extra=$3
  [[ -d $folder ]] || return 0
  local allowed="$layer $(allowed_for "$layer") $extra"
  while IFS=: read -r file line text; do
    local target=${text#*\"}
    target=${target%%\"*}
    local first=${target%%/*}
    [[ " $project_roots " == *" $first "* ]] || continue
    local ok=0 prefix
    for prefix in $allowed; do
      if [[ $target == "$prefix" || $target == "$prefix"/* ]]; then ok=1; break; fi
    done
    if [[ $ok -eq 0 ]]; then
      echo "layer $layer may not include $target: $file:$line"
      status=1
    elif [[ $file == lockscreen/*/* && $target == lockscreen/*/* ]]; then
      local room=${file#lockscreen/}
      room=${room%%/*}
      local target_room=${target#lockscreen/}
      target_room=${target_room%%/*}
      if [[ " $(rooms_for "$room") " != *" lockscreen/$target_room "* ]]; then
        echo "room lockscreen/$room may not include $target (rooms, lowest first: $lock_rooms): $file:$line"
        status=1
      fi
    fi
  done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$folder" --include='*.h' --include='*.cpp' || true)
}

# The theme manager's lock-layout methods: the node getter and the commit of the layout's path.
layout_call='(->|\.)[[:space:]]*amazing[[:space:]]*\(|commit[[:space:]]*\([[:space:]]*\{[[:space:]]*"unlock",[[:space:]]*"amazing"'
open_layout_call='g_currentTheme[[:space:]]*->[[:space:]]*amazing[[:space:]]*\('
check_layout_door() {  # pattern, what may not, folders...
  local pattern=$1 what=$2 file line text
  shift 2
  while IFS=: read -r file line text; do
    case $file in
      lockscreen/pendants/amazingLayoutAccess*.cpp | tests/lockscreen/pendants/amazingLayoutAccessTest.cpp) continue ;;
    esac
    echo "$what reaches the lock-screen layout around its accessor (AmazingLayoutAccess): $file:$line"
    status=1
  done < <(for folder in "$@"; do
             [[ -d $folder ]] && grep -rnE "$pattern" "$folder" --include='*.h' --include='*.cpp'
           done || true)
}

for layer in $layers; do
  check_folder "$layer" "$layer" ""
  check_folder "tests/$layer" "$layer" "support"
done
# The generator, and the tables it reads, which must stay tables.
check_folder templates templates ""
for table in $generator_tables; do
  [[ -f $table ]] && check_file_as_generator "$table"
done
# Every folder but the model's and the tests', then the tests but the model's.
check_layout_door "$layout_call" "code" platform ui app editkit export modules lockscreen templates bench
check_layout_door "$open_layout_call" "a test" $(find tests -mindepth 1 -maxdepth 1 -type d ! -name model 2>/dev/null | sort)
exit $status
