#!/usr/bin/env bash
# Fails when a source file includes a header of a layer that its own layer may not reach: the layer
# order is app -> modules/*, lockscreen, export -> editkit -> ui -> platform/duilib -> platform/win,
# platform/gdiplus -> platform/sys, with model below every layer above platform/ and reaching only
# platform/sys and the encoder list of platform/gdiplus. A layer's sub-folders (the rooms of editkit/
# and lockscreen/) are that one layer and may include each other. Test folders follow the layer they
# test and may add tests/support. Usage: check-layers.sh [root folder], default the repository.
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
    app) echo "$kit editkit export modules lockscreen" ;;
  esac
}

layers="platform/sys platform/gdiplus platform/win platform/duilib model ui editkit export
        modules/contacts modules/global_icons modules/launcher_wallpaper_systemui modules/mms lockscreen app"
# The first folders of the repository that an include can name.
project_roots="platform model ui editkit export modules lockscreen app support"

status=0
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
    fi
  done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$folder" --include='*.h' --include='*.cpp' || true)
}

for layer in $layers; do
  check_folder "$layer" "$layer" ""
  check_folder "tests/$layer" "$layer" "support"
done
exit $status
