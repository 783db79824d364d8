#!/usr/bin/env bash
# Runs the end-to-end window test on a virtual X display (Xvfb through xvfb-run) and leaves its
# screenshots (gtk.png from the screen, headless.png from the test backend; gtk-uncovered.png and
# headless-uncovered.png for the window painted again in parts; gtk-within.png and
# headless-within.png for parts painted within one still to be drawn; xml-gtk.png and
# xml-headless.png for the window built from an XML layout; tooltip.png for its button's tooltip;
# msgbox-gtk.png and msgbox-headless.png for the message box; colour-zh.png and colour-en.png for
# the colour picker in both languages; shell-zh.png and shell-en.png for the program's main window
# as its start-up shows it; e2e-*.png for each step of a designer's session from a new theme to
# its export, amazing-*.png for each step of one that adds a pendant to the amazing lock screen,
# kinds-*.png for each window kind of the program opened over the main window)
# in the build folder. A second run draws the program's own windows on a
# display scaled to 200% (GDK_SCALE=2) and leaves its screenshots in 2x/ there.
# Runs at 1366 x 768 and at 2732 x 1536 with GDK_SCALE=2; a run fails on any line of GTK's
# "Gtk-CRITICAL" or "Gtk-WARNING" in its log, as on a failed test.
# The same runs, narrowed to the tests of windows that a window manager handles (the dialogs, the
# main window's own maximise and restore, the program's sessions), go again under real window
# managers on the display: openbox, which frames every window, with the picom compositor
# (openbox-picom/ in the output folder), and GNOME's mutter on X11 (mutter/); the bare display
# without a window manager runs everything. GNOME's Wayland session (gnome-wayland/, at 1x only)
# runs the tests of the main window's title, its dialogs and a drop-down with the program on
# Xwayland under mutter as the Wayland compositor of a headless screen, the input coming through
# mutter's own seat (its remote-desktop session on the run's D-Bus session bus), as a real mouse's
# does there. ZTH_GUI_DESKTOPS names the desktops to run (default "bare openbox-picom mutter
# gnome-wayland"). The runs go side by side, as many as the machine has cores, each on a display
# server of its own; each prints its time. A run under mutter fails when mutter logs that the
# program asked to activate a window with a timestamp of 0.
# Usage: scripts/gui-smoke.sh [build folder]; the test program must be built there already.
# When no display server can be started it says so and exits 77, or under CI (the CI variable
# set) 1: there the end-to-end runs are never skipped without a failure; likewise a desktop whose
# window manager is not installed.
set -euo pipefail
# The script itself, called again inside each run's display server.
self=$(realpath "$0")
cd "$(dirname "$0")/.."
source scripts/lib/sideBySide.sh

# The window manager of a desktop on $DISPLAY, started in the background; its programs' ids are
# kept in wm_pids, their output goes to the file $2. Returns once the window manager (and the
# compositor) have taken the display, 1 when one of them did not within ten seconds.
wm_pids=()
# waits until the command succeeds, polling for up to ten seconds
wait_for() {
  local i
  for i in $(seq 100); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
compositor_running() { xwininfo -root -children | grep -q '"picom"'; }
# The X display of the Xwayland that mutter started, as its log names it.
xwayland_display() { grep -oE 'Using public X11 display :[0-9]+' "$1" | grep -oE ':[0-9]+$'; }
# The private runtime folder of a Wayland compositor (its socket lies there), removed at its stop.
wayland_runtime=
start_desktop() {
  local desktop=$1 screen=$2 log=$3
  case $desktop in
    bare) return 0 ;;
    openbox-picom)
      openbox --sm-disable >> "$log" 2>&1 &
      wm_pids+=($!)
      wait_for wm_running || return 1
      # picom's own settings only (no user's file): no shadows, no fading; xrender draws on Xvfb.
      picom --config /dev/null --backend xrender >> "$log" 2>&1 &
      wm_pids+=($!)
      wait_for compositor_running ;;
    mutter)
      mutter --x11 --replace --sm-disable >> "$log" 2>&1 &
      wm_pids+=($!)
      wait_for wm_running ;;
    gnome-wayland)
      wayland_runtime=$(mktemp -d /tmp/zth-wayland.XXXXXX)
      # GNOME Shell's settings of mutter apply on the GNOME desktop.
      XDG_RUNTIME_DIR=$wayland_runtime XDG_CURRENT_DESKTOP=GNOME \
        mutter --wayland --headless --virtual-monitor "$screen" \
          --wayland-display "wayland-zth-ci-$BASHPID" >> "$log" 2>&1 &
      wm_pids+=($!)
      wait_for xwayland_display "$log" || return 1
      # Xwayland lets in the clients of mutter's key file, which mutter leaves in its runtime folder.
      DISPLAY=$(xwayland_display "$log")
      XAUTHORITY=$(ls "$wayland_runtime"/.mutter-Xwaylandauth.* 2>/dev/null | head -1)
      export DISPLAY XAUTHORITY
      wait_for wm_running || return 1
      # The test's pointer and keys go through mutter.
      export ZTH_GUI_INPUT=mutter ;;
    *) echo "gui-smoke: no desktop named $desktop" >&2; return 1 ;;
  esac
}
stop_desktop() {
  local i
  for ((i = ${#wm_pids[@]} - 1; i >= 0; i--)); do
    kill "${wm_pids[i]}" 2>/dev/null || true
    wait "${wm_pids[i]}" 2>/dev/null || true
  done
  wm_pids=()
  [[ -n $wayland_runtime ]] && rm -rf "$wayland_runtime"
  wayland_runtime=
}

# Inside the display server of a run (xvfb-run calls the script again so; for GNOME's Wayland
# session dbus-run-session does, and mutter is the display server):
# --desktop NAME SCREEN WM-LOG PROGRAM [ARGUMENTS...] starts the desktop's window manager, waits
# for it, runs the program and stops the window manager again.
if [[ ${1:-} == --desktop ]]; then
  desktop=$2 screen=$3 wm_log=$4
  shift 4
  : > "$wm_log"
  if ! start_desktop "$desktop" "$screen" "$wm_log"; then
    echo "gui-smoke: the window manager of $desktop did not take the display; its output:"
    cat "$wm_log"
    stop_desktop
    exit 1
  fi
  status=0
  "$@" || status=$?
  stop_desktop
  exit $status
fi

build=${1:-${ZTH_TEST_BUILD_DIR:-build-test}}
program="$build/tests/zth_gui_smoke"
if [[ ! -x "$program" ]]; then
  echo "gui-smoke: $program is not built" >&2
  exit 1
fi
# The fonts the tests run with, the same on every machine (cmake/zthFonts.cmake writes the file).
fonts="$build/fonts/project.conf"
if [[ ! -f "$fonts" ]]; then
  echo "gui-smoke: $fonts is missing; configure $build again" >&2
  exit 1
fi
FONTCONFIG_FILE=$(realpath "$fonts")
export FONTCONFIG_FILE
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

# run DESKTOP FOLDER SCREEN SCALE [TEST ARGUMENTS...]: one run of the test program on a display
# server of its own of SCREEN device pixels under the desktop's window manager (wm.log in the
# folder holds its output), GTK drawing at SCALE, its log and screenshots in FOLDER.
# xvfb-run picks a free display number (-a) and waits for the server before starting the test; a
# server that does not come up, or whose window manager does not take it (seen once among runs
# side by side: openbox could not open the display), gets a few more tries. Returns the test's
# status (1 when it passed but GTK reported a critical or a warning, or the window manager did not
# start on any try), 77 when no server came up.
run() {
  local desktop=$1 folder=$2 screen=$3 scale=$4
  shift 4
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
  local started=$SECONDS unstarted=
  # The display server: Xvfb, or for GNOME's Wayland session mutter itself, in a D-Bus session of
  # the run's own.
  local server=(xvfb-run -a -s "-screen 0 ${screen}x24 -nolisten tcp")
  [[ $desktop == gnome-wayland ]] && server=(dbus-run-session --)
  for attempt in 1 2 3; do
    local status=0
    TMPDIR="$folder/tmp" XDG_DATA_HOME="$folder/data" ZTH_GUI_OUTPUT="$folder" GDK_SCALE="$scale" timeout 600 \
      "${server[@]}" "$self" --desktop "$desktop" "$screen" "$folder/wm.log" \
      "$program" --gtest_color=no "$@" > "$folder/log.txt" 2>&1 || status=$?
    if grep -q 'Xvfb failed to start' "$folder/log.txt"; then
      echo "gui-smoke: the display server did not start (try $attempt)" >&2
      unstarted=server
      continue
    fi
    if grep -q 'did not take the display' "$folder/log.txt"; then
      echo "gui-smoke: the window manager of $desktop did not take the display (try $attempt)" >&2
      unstarted=desktop
      continue
    fi
    if [[ $status -eq 0 ]] && grep -qE 'Gtk-(CRITICAL|WARNING)' "$folder/log.txt"; then
      echo "gui-smoke: GTK reported $(grep -cE 'Gtk-(CRITICAL|WARNING)' "$folder/log.txt") criticals or warnings:"
      grep -E 'Gtk-(CRITICAL|WARNING)' "$folder/log.txt" | sort | uniq -c | head -20
      status=1
    elif [[ $status -eq 0 ]] && grep -q 'timestamp of 0' "$folder/wm.log"; then
      # GNOME's focus rules may leave a window so activated without the keyboard.
      echo "gui-smoke: the program activated a window with a timestamp of 0:"
      grep 'timestamp of 0' "$folder/wm.log" | head -5
      status=1
    elif [[ $status -eq 0 ]]; then
      grep -E '^\[  PASSED  \]' "$folder/log.txt" || true
    else
      cat "$folder/log.txt"
    fi
    echo "gui-smoke: $desktop at ${scale}x took $((SECONDS - started)) s"
    return $status
  done
  cat "$folder/log.txt" >&2
  [[ $unstarted == desktop ]] && return 1
  return 77
}

# At 2x on a screen of the same logical size; GTK's own dialogs are left out, as nothing of
# ours draws them, and so are the runs from end to end, which go through the desktop's chooser.
at2x='-GuiSmokeTest.TheQueueKeepsRunningWhileAGtkMessageBoxIsUp:GuiSmokeTest.TheDesktopsFileChooser*:GuiSmokeTest.AChooserStartsAtHome*:EndToEndSmokeTest.*:AmazingSessionTest.*'
# Under a window manager: the tests of what it handles. The clicks on windows of the window layer, a
# panel's room on the screen, the dialogs of the program and the desktop's chooser, the sessions that
# go through every window kind. Left out: the pictures of the start side and the screen's match with
# the headless backend, read from the root window, which misses what a compositor paints, the
# template pages, the same as on the bare display, and the drag of the caption, whose pointer jumps
# in one step faster than a window manager's move follows.
underWm='GuiSmokeTest.ARealClick*:GuiSmokeTest.APanel*:GuiSmokeTest.TheDesktopsFileChooser*:MessageBoxSmokeTest.ARealClick*:MessageBoxSmokeTest.AClickOnTheOwner*:ColorDialogSmokeTest.*:EndToEndSmokeTest.*:AmazingSessionTest.*:WindowKindsTest.*'
# The drop-down's session from a new theme on, the longest at 2x, runs at 1x alone.
underWm2x='MessageBoxSmokeTest.ARealClick*:MessageBoxSmokeTest.AClickOnTheOwner*:ColorDialogSmokeTest.*:WindowKindsTest.*-WindowKindsTest.ADropDown*'
# On GNOME's Wayland session: the main window's title, its dialogs and a drop-down.
onWayland='WindowKindsTest.*'

# mutter starts Xwayland only where the folder of the X sockets is writable by all and sticky, as
# the system makes it at boot; where there is none yet (in a container), one is made so here, as
# mutter's own would lack the bits.
x11_sockets_ready() {
  local dir=/tmp/.X11-unix
  [[ -e $dir ]] || mkdir -m 1777 "$dir" 2>/dev/null || true
  [[ $(stat -c %a "$dir" 2>/dev/null) == 1777 ]] && return 0
  [[ -O $dir ]] && chmod 1777 "$dir" 2>/dev/null
  [[ $(stat -c %a "$dir" 2>/dev/null) == 1777 ]]
}

# Whether the programs of a desktop are installed; a desktop that lacks one is skipped with a line
# that says so, or fails under CI.
installed() {
  local desktop=$1 missing=()
  case $desktop in
    openbox-picom) for p in openbox picom xprop xwininfo; do command -v $p >/dev/null || missing+=($p); done ;;
    mutter) for p in mutter xprop; do command -v $p >/dev/null || missing+=($p); done ;;
    gnome-wayland)
      for p in mutter Xwayland dbus-run-session xprop; do command -v $p >/dev/null || missing+=($p); done
      x11_sockets_ready || missing+=("/tmp/.X11-unix of mode 1777") ;;
  esac
  [[ ${#missing[@]} -eq 0 ]] && return 0
  if [[ -n "${CI:-}" ]]; then
    echo "gui-smoke: FAILED: $desktop needs ${missing[*]} (scripts/install-deps.sh installs them)" >&2
    return 2
  fi
  echo "gui-smoke: SKIPPED: $desktop needs ${missing[*]} (scripts/install-deps.sh installs them)"
  return 1
}

# The runs, as many side by side as the machine has cores (each is mostly one program on one core):
# a run's console lines go to a file of its own and are printed in order once every run has ended.
runs=()
for desktop in ${ZTH_GUI_DESKTOPS:-bare openbox-picom mutter gnome-wayland}; do
  if [[ $desktop != bare ]]; then
    have=0
    installed "$desktop" || have=$?
    [[ $have -eq 1 ]] && continue
    if [[ $have -eq 2 ]]; then
      runs+=("$desktop missing")
      continue
    fi
  fi
  runs+=("$desktop 1")
  [[ $desktop != gnome-wayland ]] && runs+=("$desktop 2")
done
mkdir -p "$output"
console="$output/console"
rm -rf "$console"
mkdir "$console"
# start_run DESKTOP SCALE: the run in the background; its status lands in the console folder.
start_run() {
  local desktop=$1 scale=$2 folder=$output screen=1366x768 filter=()
  local name="$console/$desktop-${scale}x"
  [[ $desktop != bare ]] && folder=$output/$desktop
  if [[ $scale == 2 ]]; then
    folder=$folder/2x screen=2732x1536
    filter=(--gtest_filter="$at2x")
    [[ $desktop != bare ]] && filter=(--gtest_filter="$underWm2x")
  elif [[ $desktop == gnome-wayland ]]; then
    filter=(--gtest_filter="$onWayland")
  elif [[ $desktop != bare ]]; then
    filter=(--gtest_filter="$underWm")
  fi
  ( one=0
    run "$desktop" "$folder" "$screen" "$scale" "${filter[@]}" > "$name.out" 2>&1 || one=$?
    echo "$one" > "$name.status" ) &
}
for entry in "${runs[@]}"; do
  read -r desktop scale <<< "$entry"
  [[ $scale == missing ]] && continue
  start_run "$desktop" "$scale"
  job_started
done
wait

status=0
failed=()
no_server=0
for entry in "${runs[@]}"; do
  read -r desktop scale <<< "$entry"
  if [[ $scale == missing ]]; then
    status=1 failed+=("$desktop")
    continue
  fi
  name="$console/$desktop-${scale}x"
  cat "$name.out"
  one=$(cat "$name.status" 2>/dev/null || echo 1)
  [[ $one -eq 77 ]] && no_server=1
  [[ $one -ne 0 && $one -ne 77 ]] && { status=1; failed+=("$desktop at ${scale}x"); }
done
[[ $no_server -eq 1 ]] && no_display "the display server did not start"
if [[ $status -eq 0 ]]; then
  echo "gui-smoke: passed at 1x and 2x; screenshots in $output and $output/2x (and a folder per window manager)"
else
  echo "gui-smoke: failed on: ${failed[*]}"
fi
exit $status
