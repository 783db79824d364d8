#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each briefly over its kept corpus; does
# nothing when clang is missing. New inputs go to a scratch folder, so the kept corpus only
# changes by hand; a crash input is left in the build folder to be added to the corpus.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v clang++ >/dev/null; then
  echo "fuzz: clang++ not found, skipped"
  exit 0
fi

build=${ZTH_FUZZ_BUILD_DIR:-build-fuzz}
# Twelve targets at ten seconds keep the whole run near two minutes.
seconds=${ZTH_FUZZ_SECONDS:-10}
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)

CXX=clang++ cmake -S tests/fuzz -B "$build" "${generator[@]}" >/dev/null
cmake --build "$build" -j "$(nproc)"

status=0
for source in tests/fuzz/*Fuzz.cpp; do
  target=$(basename "$source" Fuzz.cpp)
  scratch=$(mktemp -d)
  crashes="$build/crashes/$target/"
  mkdir -p "$crashes"
  log="$build/$target.log"
  if "$build/fuzz_$target" -max_total_time="$seconds" -artifact_prefix="$crashes" "$scratch" \
      "tests/fuzz/corpus/$target" > "$log" 2>&1; then
    echo "fuzz: $target passed ($seconds s)"
  else
    echo "fuzz: $target failed; the input is in $crashes (log: $log)"
    tail -n 40 "$log"
    status=1
  fi
  rm -rf "$scratch"
done
exit $status
