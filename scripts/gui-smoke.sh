#!/usr/bin/env bash
# Runs the end-to-end window test on a virtual X display (Xvfb through xvfb-run) and leaves its
# screenshots (gtk.png from the screen, headless.png from the test backend; gtk-uncovered.png and
# headless-uncovered.png for the window painted again in parts; xml-gtk.png and
# xml-headless.png for the window built from an XML layout; tooltip.png for its button's tooltip;
# msgbox-gtk.png and msgbox-headless.png for the message box; colour-zh.png and colour-en.png for
# the colour picker in both languages; shell-zh.png and shell-en.png for the program's main window
# as its start-up shows it; e2e-*.png for each step of a designer's session from a new theme to
# its export, amazing-*.png for each step of one that adds a pendant to the amazing lock screen)
# in the build folder. A second run draws the program's own windows on a
# display scaled to 200% (GDK_SCALE=2) and leaves its screenshots in 2x/ there.
# Runs at 1366 x 768 and at 2732 x 1536 with GDK_SCALE=2; a run fails on any line of GTK's
# "Gtk-CRITICAL" or "Gtk-WARNING" in its log, as on a failed test.
# Usage: scripts/gui-smoke.sh [build folder]; the test program must be built there already.
# When no display server can be started it says so and exits 77, or under CI (the CI variable
# set) 1: there the end-to-end runs are never skipped without a failure.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-${ZTH_TEST_BUILD_DIR:-build-test}}
program="$build/tests/zth_gui_smoke"
if [[ ! -x "$program" ]]; then
  echo "gui-smoke: $program is not built" >&2
  exit 1
fi
# No display server: skipped with a line that says so, or a failure under CI.
no_display() {
  if [[ -n "${CI:-}" ]]; then
    echo "gui-smoke: FAILED: $1; under CI the end-to-end window runs must run" >&2
    exit 1
  fi
  echo "gui-smoke: SKIPPED: $1; the end-to-end window runs did not run"
  exit 77
}
if ! command -v xvfb-run >/dev/null; then
  no_display "xvfb-run not found"
fi

output="$build/gui-smoke"
# The plain input method of GTK, the same on every machine; no desktop portal for the dialogs.
export GTK_IM_MODULE=gtk-im-context-simple
export GTK_USE_PORTAL=0
export NO_AT_BRIDGE=1
export GSETTINGS_BACKEND=memory
unset WAYLAND_DISPLAY GDK_DPI_SCALE

# run FOLDER SCREEN SCALE [TEST ARGUMENTS...]: one run of the test program on a display server
# of its own of SCREEN device pixels, GTK drawing at SCALE, its log and screenshots in FOLDER.
# xvfb-run picks a free display number (-a) and waits for the server before starting the test; a
# server that does not come up gets a few more tries. Returns the test's status (1 when it passed
# but GTK reported a critical or a warning), 77 when no server came up.
run() {
  local folder=$1 screen=$2 scale=$3
  shift 3
  mkdir -p "$folder"
  # Absolute: some tests work in a folder of their own.
  folder=$(realpath "$folder")
  # The tests' temporary folders (the exports' folders among them) lie in a folder of the run's
  # own, where nothing else deletes files: a chooser's folder list keeps a copy of each name it
  # has shown, and GTK frees none of those of a file deleted while the list is up, which the leak
  # checker reports. In the shared /tmp other programs delete files at any time. GTK's list of
  # recently used files is the run's own too, not the user's.
  rm -rf "$folder/tmp" "$folder/data"
  # Only this run's screenshots: steps renumbered since leave none of theirs behind.
  rm -f "$folder"/*.png
  mkdir "$folder/tmp" "$folder/data"
  for attempt in 1 2 3; do
    local status=0
    TMPDIR="$folder/tmp" XDG_DATA_HOME="$folder/data" ZTH_GUI_OUTPUT="$folder" GDK_SCALE="$scale" timeout 600 \
      xvfb-run -a -s "-screen 0 ${screen}x24 -nolisten tcp" "$program" --gtest_color=no "$@" \
      > "$folder/log.txt" 2>&1 || status=$?
    if grep -q 'Xvfb failed to start' "$folder/log.txt"; then
      echo "gui-smoke: the display server did not start (try $attempt)" >&2
      continue
    fi
    if [[ $status -eq 0 ]] && grep -qE 'Gtk-(CRITICAL|WARNING)' "$folder/log.txt"; then
      echo "gui-smoke: GTK reported $(grep -cE 'Gtk-(CRITICAL|WARNING)' "$folder/log.txt") criticals or warnings:"
      grep -E 'Gtk-(CRITICAL|WARNING)' "$folder/log.txt" | sort | uniq -c | head -20
      status=1
    elif [[ $status -eq 0 ]]; then
      grep -E '^\[  PASSED  \]' "$folder/log.txt" || true
    else
      cat "$folder/log.txt"
    fi
    return $status
  done
  cat "$folder/log.txt" >&2
  return 77
}

status=0
run "$output" 1366x768 1 || status=$?
# At 2x on a screen of the same logical size; GTK's own dialogs are left out, as nothing of
# ours draws them, and so are the runs from end to end, which go through the desktop's chooser.
if [[ $status -eq 0 ]]; then
  run "$output/2x" 2732x1536 2 \
    --gtest_filter='-GuiSmokeTest.TheQueueKeepsRunningWhileAGtkMessageBoxIsUp:GuiSmokeTest.TheDesktopsFileChooser*:GuiSmokeTest.AChooserStartsAtHome*:EndToEndSmokeTest.*:AmazingSessionTest.*' \
    || status=$?
fi
case $status in
  0) echo "gui-smoke: passed at 1x and 2x; screenshots in $output and $output/2x" ;;
  77) no_display "the display server did not start" ;;
  *) echo "gui-smoke: failed" ;;
esac
exit $status
