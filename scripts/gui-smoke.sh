#!/usr/bin/env bash
# Runs the end-to-end window test on a virtual X display (Xvfb through xvfb-run) and leaves its
# screenshots (gtk.png from the screen, headless.png from the test backend; xml-gtk.png and
# xml-headless.png for the window built from an XML layout; msgbox-gtk.png and msgbox-headless.png
# for the message box; colour-zh.png and colour-en.png for the colour picker in both languages;
# shell-zh.png and shell-en.png for the program's main window as its start-up shows it) in the
# build folder.
# Usage: scripts/gui-smoke.sh [build folder]; the test program must be built there already.
# Exits 77 when no display server can be started.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-${ZTH_TEST_BUILD_DIR:-build-test}}
program="$build/tests/zth_gui_smoke"
if [[ ! -x "$program" ]]; then
  echo "gui-smoke: $program is not built" >&2
  exit 1
fi
if ! command -v xvfb-run >/dev/null; then
  echo "gui-smoke: xvfb-run not found, skipped"
  exit 77
fi

output="$build/gui-smoke"
mkdir -p "$output"
export ZTH_GUI_OUTPUT="$output"
# The plain input method of GTK, the same on every machine; no desktop portal for the dialogs.
export GTK_IM_MODULE=gtk-im-context-simple
export GTK_USE_PORTAL=0
export NO_AT_BRIDGE=1
export GSETTINGS_BACKEND=memory
unset WAYLAND_DISPLAY

# xvfb-run picks a free display number (-a) and waits for the server before starting the test;
# a server that does not come up gets a few more tries.
for attempt in 1 2 3; do
  status=0
  timeout 600 xvfb-run -a -s "-screen 0 1280x800x24 -nolisten tcp" "$program" --gtest_color=no > "$output/log.txt" 2>&1 || status=$?
  if grep -q 'Xvfb failed to start' "$output/log.txt"; then
    echo "gui-smoke: the display server did not start (try $attempt)" >&2
    continue
  fi
  if [[ $status -eq 0 ]]; then
    grep -E '^\[  PASSED  \]' "$output/log.txt" || true
    echo "gui-smoke: passed; screenshots in $output"
  else
    cat "$output/log.txt"
    echo "gui-smoke: failed"
  fi
  exit $status
done
cat "$output/log.txt" >&2
exit 77
