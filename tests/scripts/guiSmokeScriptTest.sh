#!/usr/bin/env bash
# The end-to-end window runner's verdicts, with stand-ins for the display server and the test
# program: no display server is a skip with a line that says so (77), or a failure under CI; a
# run that passes but whose log holds a GTK critical or warning fails; the program runs with the
# build folder's fonts.
set -uo pipefail
runner=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

# The commands the runner needs, and no display server unless a case adds its stand-in.
mkdir -p "$scratch/bin" "$scratch/build/tests" "$scratch/build/fonts"
: > "$scratch/build/fonts/project.conf"
for tool in bash dirname realpath mkdir rm nproc timeout grep cat sort uniq head; do
  ln -s "$(command -v "$tool")" "$scratch/bin/$tool"
done
# The test program prints what the case asks for and passes.
cat > "$scratch/build/tests/zth_gui_smoke" <<'PROGRAM'
#!/usr/bin/env bash
printf '%b' "${SMOKE_PRINTS:-}"
echo "[  PASSED  ] 1 test; fonts of ${FONTCONFIG_FILE:-the machine}."
PROGRAM
chmod +x "$scratch/build/tests/zth_gui_smoke"

# A display server that does not come up, one that runs the program, or one whose window manager
# does not take it on the first try (later tries run the program).
server() {
  rm -f "$scratch/bin/xvfb-run"
  [[ $1 == none ]] && return
  case $1 in
    broken) printf '#!/usr/bin/env bash\necho "xvfb-run: error: Xvfb failed to start"\nexit 1\n' ;;
    working) printf '#!/usr/bin/env bash\nshift 3\nexec "$@"\n' ;;
    late-desktop)
      rm -f "$scratch/tried"
      printf '#!/usr/bin/env bash\nif [[ ! -e %s/tried ]]; then\n  : > %s/tried\n  echo "gui-smoke: the window manager of bare did not take the display; its output:"\n  exit 1\nfi\nshift 3\nexec "$@"\n' "$scratch" "$scratch" ;;
  esac > "$scratch/bin/xvfb-run"
  chmod +x "$scratch/bin/xvfb-run"
}

run_case() {  # what, server, CI value, program output, expected status, expected text
  local what=$1 expected=$5 text=$6
  server "$2"
  local got=0
  env -i PATH="$scratch/bin" HOME="$scratch" CI="$3" SMOKE_PRINTS="$4" "$runner" "$scratch/build" \
    > "$scratch/out" 2>&1 || got=$?
  if [[ $got -ne $expected ]] || ! grep -q -- "$text" "$scratch/out"; then
    echo "FAILED: $what: expected status $expected and \"$text\", got $got:"
    cat "$scratch/out"
    failures=$((failures + 1))
  fi
}

run_case "no xvfb-run" none "" "" 77 "SKIPPED"
run_case "no xvfb-run under CI" none true "" 1 "FAILED"
run_case "a server that does not start" broken "" "" 77 "SKIPPED"
run_case "a server that does not start under CI" broken true "" 1 "FAILED"
run_case "a clean run" working "" "" 0 "passed at 1x and 2x"
run_case "a window manager that takes the display on the second try" late-desktop "" "" 0 "(try 1)"
run_case "a GTK critical" working "" "(zth:1): Gtk-CRITICAL **: gtk_widget_event: assertion failed\n" 1 \
  "GTK reported 1 criticals or warnings"
run_case "a GTK warning" working "" "(zth:1): Gtk-WARNING **: Negative content width\n" 1 "Gtk-WARNING"
# The tests' own fonts of the build folder, and none of the machine's when that has none.
run_case "the build folder's fonts" working "" "" 0 "fonts of $scratch/build/fonts/project.conf."
rm "$scratch/build/fonts/project.conf"
run_case "a build folder without its fonts" working "" "" 1 "fonts/project.conf is missing"

[[ $failures -eq 0 ]] && echo "every case passed"
exit $((failures > 0))
