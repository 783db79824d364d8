#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each briefly over its kept corpus; does
# nothing when clang is missing. New inputs go to a scratch folder, so the kept corpus only
# changes by hand; a crash input is left in the build folder to be added to the corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/sideBySide.sh

if ! command -v clang++ >/dev/null; then
  echo "fuzz: clang++ not found, skipped"
  exit 0
fi

build=${ZTH_FUZZ_BUILD_DIR:-build-fuzz}
# Ten seconds a target, the targets side by side on the machine's cores.
seconds=${ZTH_FUZZ_SECONDS:-10}
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)

CXX=clang++ cmake -S tests/fuzz -B "$build" "${generator[@]}" >/dev/null
cmake --build "$build" -j "$(nproc)"

# fuzz_one TARGET: one target for its time over its kept corpus; its verdict in the build folder.
fuzz_one() {
  local target=$1
  local scratch crashes="$build/crashes/$target/" log="$build/$target.log"
  scratch=$(mktemp -d)
  mkdir -p "$crashes"
  if "$build/fuzz_$target" -max_total_time="$seconds" -artifact_prefix="$crashes" "$scratch" \
      "tests/fuzz/corpus/$target" > "$log" 2>&1; then
    echo "passed" > "$build/$target.verdict"
  else
    echo "failed" > "$build/$target.verdict"
  fi
  rm -rf "$scratch"
}

# As many targets at once as there are cores: each still runs its full time on a core of its own.
targets=()
for source in tests/fuzz/*Fuzz.cpp; do
  target=$(basename "$source" Fuzz.cpp)
  targets+=("$target")
  rm -f "$build/$target.verdict"
  fuzz_one "$target" &
  job_started
done
wait

status=0
for target in "${targets[@]}"; do
  if [[ "$(cat "$build/$target.verdict" 2>/dev/null)" == passed ]]; then
    echo "fuzz: $target passed ($seconds s)"
  else
    echo "fuzz: $target failed; the input is in $build/crashes/$target/ (log: $build/$target.log)"
    tail -n 40 "$build/$target.log"
    status=1
  fi
done
exit $status
