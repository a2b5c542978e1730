# Helpers for the end-to-end tests: a private Xvfb display, the real
# program started in a scratch home, pointer input and screenshot pixels.
# Every position comes from the window's layout table (DOTORA_LAYOUT, a
# file the build writes from it).
set -euo pipefail
# The window's texts are read back (xprop, xdotool) as UTF-8 whatever the
# machine's own locale: without a UTF-8 locale they come out escaped. A
# Wine program that needs another code page is started with its own LC_ALL.
export LC_ALL=C.UTF-8
# shellcheck disable=SC1090
source "${DOTORA_LAYOUT:?the build writes the layout file; run the tests through ctest}"

DOTORA=${1:?usage: test_x.sh path/to/dotora}
WORK=$(mktemp -d)
export HOME=$WORK/home
mkdir -p "$HOME"
unset XDG_DATA_HOME XDG_CONFIG_HOME
export XDG_RUNTIME_DIR=$WORK/runtime
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
PIDS=()

cleanup() {
  for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

# Says what failed and keeps the screen as it is at that moment.
fail() {
  echo "FAIL: $*" >&2
  local kept=${TMPDIR:-/tmp}/dotora-e2e-failure.png
  if import -window root "$kept" 2>/dev/null; then
    echo "the screen at the failure kept in $kept" >&2
  fi
  exit 1
}

# A stand-in for the desktop's URL handler: every file or address the
# program asks it to open is appended to $WORK/opened.txt.
record_url_handler() {
  mkdir -p "$WORK/bin"
  cat >"$WORK/bin/xdg-open" <<HANDLER
#!/bin/sh
printf '%s\n' "\$*" >>"$WORK/opened.txt"
HANDLER
  chmod +x "$WORK/bin/xdg-open"
  export PATH="$WORK/bin:$PATH"
}

start_display() {  # [WIDTHxHEIGHT]
  # Xvfb picks a free display number itself and says which once it is
  # ready: no race with a server of another test that is still ending.
  Xvfb -displayfd 3 -noreset -screen 0 "${1:-1024x768}x24" -nolisten tcp 3>"$WORK/display" >/dev/null 2>&1 &
  PIDS+=($!)
  for _ in $(seq 100); do
    [ -s "$WORK/display" ] && break
    sleep 0.1
  done
  [ -s "$WORK/display" ] || fail "no X display could be started"
  export DISPLAY=":$(head -n 1 "$WORK/display" | tr -dc 0-9)"
  xdpyinfo >/dev/null 2>&1 || fail "the X display $DISPLAY does not answer"
}

# The editor's main window once it shows (a script may define its own).
if ! declare -F find_editor_window >/dev/null; then
  find_editor_window() { xdotool search --sync --onlyvisible --pid "$EDITOR_PID" --class dotora; }
fi

# Starts the editor with the given arguments and waits for its window.
start_editor() {
  "$DOTORA" "$@" >"$WORK/editor.log" 2>&1 &
  EDITOR_PID=$!
  PIDS+=($EDITOR_PID)
  WID=$(timeout 20 bash -c "$(declare -f find_editor_window); EDITOR_PID=$EDITOR_PID find_editor_window" | head -n 1) ||
    fail "no window appeared"
  wait_for_paint
}

# Display pixels of a layout position at Qt's scale factor, rounded as Qt
# rounds them.
display_px() { awk -v v="$1" -v s="${QT_SCALE_FACTOR:-1}" 'BEGIN { printf "%d", int(v * s + 0.5) }'; }

# Waits until the main window stands where it will stay and shows its
# background (a message shown at the start may cover it: then the wait
# ends after 5 s without it), and sets WIN_X, WIN_Y, WIDTH and HEIGHT.
wait_for_paint() {
  for _ in $(seq 50); do
    eval "$(xdotool getwindowgeometry --shell "$WID")"  # X, Y, WIDTH, HEIGHT
    WIN_X=$X
    WIN_Y=$Y
    shot
    [ "$(pixel "$(display_px "$BACKGROUND_X")" "$(display_px "$BACKGROUND_Y")")" = C0FFC0 ] && return 0
    sleep 0.1
  done
}

# Waits until a command succeeds, trying every 0.1 s for at most about
# 5 s (or the given tenths of a second); its status is the last try's.
wait_until() {  # [-t tenths] command...
  local tries=50
  if [ "$1" = -t ]; then
    tries=$2
    shift 2
  fi
  for _ in $(seq "$tries"); do
    "$@" && return 0
    sleep 0.1
  done
  "$@"
}
file_is_size() { [ "$(stat -c %s "$1" 2>/dev/null)" = "$2" ]; }
caption_is() { [ "$(caption)" = "$1" ]; }
clipboard_offers() { xclip -selection clipboard -t TARGETS -o 2>/dev/null | grep -qx "$1"; }

# A window of the editor other than its main window (a dialog or a
# message), waited for and given the keyboard; prints its id.
other_window() { xdotool search --onlyvisible --pid "$EDITOR_PID" 2>/dev/null | grep -vx "$WID" | head -n 1; }
wait_for_dialog() {
  local dialog=""
  for _ in $(seq 100); do
    dialog=$(other_window) && [ -n "$dialog" ] && break
    sleep 0.1
  done
  [ -n "$dialog" ] || return 1
  timeout 3 xdotool windowfocus --sync "$dialog" 2>/dev/null || true
  echo "$dialog"
}
no_other_window() { [ -z "$(other_window)" ]; }

# The first visible window of that name, once there is one (up to SECONDS):
# a search meets windows that close while it looks (the dialog before the
# question), which it reports as an error, so it is asked again.
window_named() {  # name seconds
  local found=""
  for _ in $(seq $((${2:-10} * 10))); do
    found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) || true
    [ -n "$found" ] && break
    sleep 0.1
  done
  [ -n "$found" ] || return 1
  echo "$found"
}

# For checks that something did NOT happen there is nothing to wait for:
# the program is given a moment to act, then the check looks.
settle() { sleep 0.3; }

caption() { xprop -id "$WID" _NET_WM_NAME | sed -e 's/^[^"]*"//' -e 's/"$//'; }

shot() { import -window root "$WORK/shot.png"; }

# Colour of window client pixel (x, y) in the last screenshot, as RRGGBB.
pixel() {
  convert "$WORK/shot.png" -format "%[hex:p{$((WIN_X + $1)),$((WIN_Y + $2))}]" info: | cut -c1-6
}

# Waits until window pixel (x, y) shows RRGGBB: the last screenshot first,
# then fresh ones for about 5 s.
expect_pixel() {  # x y RRGGBB what
  local got
  for _ in $(seq 40); do
    got=$(pixel "$1" "$2")
    [ "$got" = "$3" ] && return 0
    sleep 0.1
    shot
  done
  fail "$4: pixel ($1, $2) is $got, expected $3"
}

# A control's place from the layout table: ROLE INDEX.
control_left() { local v="${1}_${2}_LEFT"; echo "${!v}"; }
control_top() { local v="${1}_${2}_TOP"; echo "${!v}"; }
control_width() { local v="${1}_${2}_WIDTH"; echo "${!v}"; }
control_height() { local v="${1}_${2}_HEIGHT"; echo "${!v}"; }
# Window position of a control's middle, or of a point dx, dy inside it.
centre_x() { echo $(($(control_left "$1" "$2") + $(control_width "$1" "$2") / 2)); }
centre_y() { echo $(($(control_top "$1" "$2") + $(control_height "$1" "$2") / 2)); }
inside_x() { echo $(($(control_left "$1" "$2") + $3)); }
inside_y() { echo $(($(control_top "$1" "$2") + $3)); }
# Window position of a pixel of the view's drawing area (inside its border).
view_x() { echo $((VIEW_0_LEFT + VIEW_BORDER + $1)); }
view_y() { echo $((VIEW_0_TOP + VIEW_BORDER + $1)); }
# Window position of the middle of cell (c, r) of the view.
cell_x() { view_x $((CELL_PITCH * $1 + CELL_CENTRE)); }
cell_y() { view_y $((CELL_PITCH * $1 + CELL_CENTRE)); }
# Colour of a cell as the view shows it.
expect_cell() {  # c r RRGGBB what
  expect_pixel "$(cell_x "$1")" "$(cell_y "$2")" "$3" "$4"
}

move_to() { xdotool mousemove --sync $((WIN_X + $1)) $((WIN_Y + $2)); }
click_at() {  # x y [button]
  move_to "$1" "$2"
  xdotool click "${3:-1}"
}
click_control() {  # ROLE INDEX [button]
  click_at "$(centre_x "$1" "$2")" "$(centre_y "$1" "$2")" "${3:-1}"
}
# Drag with a button through view cells: button c1 r1 c2 r2 ...
drag_cells() {
  local button=$1
  shift
  move_to "$(cell_x "$1")" "$(cell_y "$2")"
  xdotool mousedown "$button"
  shift 2
  while [ $# -ge 2 ]; do
    # A pause after each step: a program busy drawing may fold the moves
    # queued meanwhile into one, and the pencil would skip a cell.
    sleep 0.1
    move_to "$(cell_x "$1")" "$(cell_y "$2")"
    shift 2
  done
  xdotool mouseup "$button"
}
