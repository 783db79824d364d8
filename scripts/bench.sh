#!/usr/bin/env bash
# Installs what is missing, builds the benchmarks (Release, without the tests) in build-bench/ and
# runs them: the ones named (bench_<name> or <name>), else all. Each prints its table and the
# ratio to its reference. Extra arguments after "--" go to every benchmark program.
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

status=0
for name in "${names[@]}"; do
  echo "=== $name"
  runner=()
  # The window round shows real windows: on a virtual display server when there is no display.
  if [[ $name == bench_windowRoundBench && -z ${DISPLAY:-} ]] && command -v xvfb-run >/dev/null; then
    runner=(env GTK_IM_MODULE=gtk-im-context-simple GTK_USE_PORTAL=0 NO_AT_BRIDGE=1 GSETTINGS_BACKEND=memory
            xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp")
  fi
  "${runner[@]}" "$build/bench/$name" "${extra[@]}" || status=1
done
exit $status
