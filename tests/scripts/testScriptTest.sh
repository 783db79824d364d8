#!/usr/bin/env bash
# The test script's verdicts and report, run from a scratch copy of the tree whose install, window
# and fuzz scripts are stand-ins, with stand-ins for cmake and ctest first on the path: a failing
# phase (hundreds of failing tests among them) lets the later phases run, the phase table and the
# failures are printed and the status is 1; a clean run, or window runs without a display server,
# end with 0.
set -uo pipefail
script=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

tree=$scratch/tree build=$scratch/build
mkdir -p "$tree/scripts" "$scratch/bin"
cp "$script" "$tree/scripts/test.sh"
# Each stand-in leaves a mark that it ran and ends with the status the case gives its phase.
standin() {  # file, status variable
  printf '#!/usr/bin/env bash\n: > "%s/ran-$(basename "$0")"\nexit ${%s:-0}\n' "$scratch" "$2" > "$1"
  chmod +x "$1"
}
standin "$tree/scripts/install-deps.sh" NONE
standin "$tree/scripts/gui-smoke.sh" GUI_STATUS
standin "$tree/scripts/fuzz.sh" FUZZ_STATUS
standin "$scratch/bin/cmake" NONE
# ctest writes FAILING failing cases (each with its lines of output) to its log and, with RESULTS
# set, the shards' results.
cat > "$scratch/bin/ctest" <<'CTEST'
#!/usr/bin/env bash
: > "$SCRATCH/ran-ctest"
if [[ -n ${RESULTS:-} ]]; then
  mkdir -p "$BUILD/tests/results"
  printf '<testsuites tests="%d" failures="%d">\n<testcase name="Slow" file="a.cpp" line="1" status="run" time="9.5" classname="Suite" />\n</testsuites>\n' \
    $((FAILING + 3)) "$FAILING" > "$BUILD/tests/results/test_a-0.xml"
fi
for ((i = 0; i < FAILING; i++)); do
  echo "[ RUN      ] Suite.Case$i"
  echo "a.cpp:$i: Failure"
  for ((j = 0; j < 30; j++)); do echo "  the value of line $j of case $i"; done
  echo "[  FAILED  ] Suite.Case$i"
done
if ((FAILING > 0)); then
  echo "The following tests FAILED:"
  echo "   1 - test_a/0 (Failed)"
  exit 8
fi
echo "100% tests passed, 0 tests failed out of 1"
CTEST
chmod +x "$scratch/bin/ctest"

run_case() {  # what, failing cases, results written (1 or ""), window runs' status, fuzz status, expected status, expected texts...
  local what=$1 failing=$2 results=$3 gui=$4 fuzz=$5 expected=$6
  shift 6
  rm -rf "$build" "$scratch"/ran-*
  mkdir -p "$build"
  local got=0
  PATH="$scratch/bin:$PATH" SCRATCH=$scratch BUILD=$build ZTH_TEST_BUILD_DIR=$build FAILING=$failing \
    RESULTS=$results GUI_STATUS=$gui FUZZ_STATUS=$fuzz "$tree/scripts/test.sh" > "$scratch/out" 2>&1 || got=$?
  local wrong=()
  [[ $got -eq $expected ]] || wrong+=("status $got, not $expected")
  local ran
  for ran in ctest gui-smoke.sh fuzz.sh; do
    [[ -e $scratch/ran-$ran ]] || wrong+=("$ran did not run")
  done
  local phase text
  for phase in build tests gui fuzz; do
    grep -qE "^$phase +[0-9]+ s$" "$scratch/out" || wrong+=("no time of the $phase phase")
  done
  for text in "--- phase times ---" "$@"; do
    grep -qF -- "$text" "$scratch/out" || wrong+=("no \"$text\"")
  done
  [[ $expected -ne 0 ]] || ! grep -q -- "--- failed" "$scratch/out" || wrong+=("a failure named")
  if [[ ${#wrong[@]} -ne 0 ]]; then
    echo "FAILED: $what: $(IFS=';'; echo "${wrong[*]}"); its output:"
    tail -40 "$scratch/out"
    failures=$((failures + 1))
  fi
}

run_case "a clean run" 0 1 0 0 0 "cases: 3 run, 0 failed" "9.5 Suite.Slow"
run_case "no display server for the window runs" 0 1 77 0 0 "cases: 3 run"
# Some 350 kB of failures, more than the report prints: the pipe of its grep to head ends early.
run_case "hundreds of failing tests" 300 1 0 0 1 "cases: 303 run, 300 failed" "The following tests FAILED:" \
  "a.cpp:0: Failure" "--- failed: tests ---"
run_case "failing tests that wrote no results" 5 "" 0 0 1 "cases: 0 run, 0 failed" "a.cpp:4: Failure" \
  "--- failed: tests ---"
run_case "failing window runs" 0 1 1 0 1 "--- failed: gui ---"
run_case "failing fuzz targets" 0 1 0 1 1 "--- failed: fuzz ---"
run_case "every phase failing" 300 1 1 1 1 "--- failed: tests gui fuzz ---"
if ((failures > 0)); then
  echo "$failures cases failed"
  exit 1
fi
echo "all cases passed"
