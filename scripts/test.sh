#!/usr/bin/env bash
# Installs what is missing, builds everything under AddressSanitizer and UBSan, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

build=${ZTH_TEST_BUILD_DIR:-build-test}
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
jobs=$(nproc)

# Each phase's time, printed as it ends and again in a table at the end.
phases=()
phase_start=$SECONDS
phase_done() {
  local took=$((SECONDS - phase_start))
  phases+=("$(printf '%-10s %5d s' "$1" "$took")")
  echo "phase: $1 took $took s"
  phase_start=$SECONDS
}

cmake -S . -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=Debug -DZTH_SANITIZE=ON -DZTH_BENCH=OFF >/dev/null
cmake --build "$build" -j "$jobs"
phase_done build

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# A failing phase does not stop the run: every phase runs, and the end names those that failed.
failed=()
rm -rf "$build/tests/results"
ctest --test-dir "$build" -j "$jobs" --output-on-failure --timeout 600 > "$build/ctest.log" 2>&1 || failed+=(tests)
grep -E '^[0-9]+% tests passed|tests failed|\*\*\*Failed|\*\*\*Timeout|\*\*\*Exception|Not Run' "$build/ctest.log" || true
# The cases the shards ran, and the slowest of them, from the results each shard wrote (none when
# no shard got so far; the readers then read nothing from /dev/null).
shopt -s nullglob
results=("$build"/tests/results/*.xml)
shopt -u nullglob
awk '
  /<testsuites / { match($0, / tests="[0-9]+"/); cases += substr($0, RSTART + 8, RLENGTH - 9)
                   match($0, / failures="[0-9]+"/); failed += substr($0, RSTART + 11, RLENGTH - 12) }
  END { printf "cases: %d run, %d failed\n", cases, failed }' "${results[@]}" < /dev/null
# (head ends its pipe early: the commands before it then end on SIGPIPE, which is no failure.)
grep -ohE '<testcase name="[^"]*"[^>]* time="[0-9.]+"[^>]* classname="[^"]*"' "${results[@]}" < /dev/null |
  sed -E 's/<testcase name="([^"]*)".* time="([0-9.]+)".* classname="([^"]*)"/\2 \3.\1/' | sort -rn | head -20 > "$build/slowest-cases.txt" || true
echo "slowest cases (seconds): $build/slowest-cases.txt"; head -5 "$build/slowest-cases.txt"
if [[ ${#failed[@]} -ne 0 ]]; then
  echo "--- failures (full log: $build/ctest.log) ---"
  sed -n '/The following tests FAILED/,$p' "$build/ctest.log"
  grep -B2 -A40 -E 'Failure|ERROR: AddressSanitizer|runtime error' "$build/ctest.log" | head -200 || true
fi
phase_done tests
# The end-to-end window test on a virtual display server; where none can be started it is skipped
# (77, with a line that says so), except under CI, where gui-smoke.sh then fails.
smoke=0
scripts/gui-smoke.sh "$build" || smoke=$?
[[ $smoke -eq 0 || $smoke -eq 77 ]] || failed+=(gui)
phase_done gui
scripts/fuzz.sh || failed+=(fuzz)
phase_done fuzz
printf '%s\n' "--- phase times ---" "${phases[@]}"
if [[ ${#failed[@]} -ne 0 ]]; then
  echo "--- failed: ${failed[*]} ---"
  exit 1
fi
