#!/usr/bin/env bash
# Installs what is missing, builds the benchmarks (Release, without the tests) in build-bench/ and
# runs them: the ones named (bench_<name> or <name>), else all. Each prints its table and its
# results, each against its reference and goal; at the end one table gathers the results of every
# program run. Extra arguments after "--" go to every benchmark program.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

build=${ZTH_BENCH_BUILD_DIR:-build-bench}
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)

names=()
extra=()
while [[ $# -gt 0 ]]; do
  if [[ $1 == -- ]]; then
    shift
    extra=("$@")
    break
  fi
  names+=("bench_${1#bench_}")
  shift
done

cmake -S . -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release -DZTH_TESTS=OFF -DZTH_BENCH=ON >/dev/null
if [[ ${#names[@]} -eq 0 ]]; then
  cmake --build "$build" -j "$(nproc)"
  for program in "$build"/bench/bench_*; do
    names+=("$(basename "$program")")
  done
else
  cmake --build "$build" -j "$(nproc)" --target "${names[@]}"
fi

# The fonts the benchmarks run with, the same on every machine (cmake/zthFonts.cmake writes the file).
FONTCONFIG_FILE=$(realpath "$build/fonts/project.conf")
export FONTCONFIG_FILE
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
status=0
for name in "${names[@]}"; do
  echo "=== $name"
  runner=()
  # The window round shows real windows: on a virtual display server when there is no display.
  if [[ $name == bench_windowRoundBench && -z ${DISPLAY:-} ]] && command -v xvfb-run >/dev/null; then
    runner=(env GTK_IM_MODULE=gtk-im-context-simple GTK_USE_PORTAL=0 NO_AT_BRIDGE=1 GSETTINGS_BACKEND=memory
            xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp")
  fi
  code=0
  "${runner[@]}" "$build/bench/$name" "${extra[@]}" | tee "$logs/$name.log" || code=$?
  [[ $code -eq 0 ]] || status=1
  echo "$code" >"$logs/$name.status"
done

# The results in one table, from the lines the programs print in the form
# "[figure]: [value] against [reference] (goal: at most [goal], met|missed)" or "... (no goal)", read
# without the colour codes of the console's table.
result='^(.+): (.+) against (.+) \((goal: at most (.+), (met|missed)|no goal)\)$'
echo
echo "| benchmark | figure | measured | reference | goal | outcome |"
echo "|---|---|---|---|---|---|"
for name in "${names[@]}"; do
  found=0
  while IFS= read -r line; do
    [[ $line =~ $result ]] || continue
    found=1
    if [[ ${BASH_REMATCH[4]} == "no goal" ]]; then
      echo "| ${name#bench_} | ${BASH_REMATCH[1]} | ${BASH_REMATCH[2]} | ${BASH_REMATCH[3]} | none | - |"
    else
      echo "| ${name#bench_} | ${BASH_REMATCH[1]} | ${BASH_REMATCH[2]} | ${BASH_REMATCH[3]} | at most ${BASH_REMATCH[5]} | ${BASH_REMATCH[6]} |"
    fi
  done < <(sed 's/\x1b\[[0-9;]*m//g' "$logs/$name.log")
  code=$(cat "$logs/$name.status")
  if [[ $code -ne 0 ]]; then
    echo "| ${name#bench_} | the program failed (exit status $code) | | | | missed |"
  elif [[ $found -eq 0 ]]; then
    echo "| ${name#bench_} | no result with a goal | | | | - |"
  fi
done
exit $status
