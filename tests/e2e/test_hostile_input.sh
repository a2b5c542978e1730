#!/usr/bin/env bash
# Hostile input on the real program, each step bounded by a deadline so that
# a hang fails this test and not the whole run:
#   a named pipe called x.png on the command line: the window appears and
#   says why; a JPEG with 3000 scans is refused at once; a clipboard owner
#   that lists six picture types and never sends one costs a paste about a
#   second, and the window answers again right after.
source "$(dirname "$0")/lib.sh"
PEER=${2:?usage: test_hostile_input.sh dotora x11_peer}
start_display

# A refusal at start-up comes before the main window shows: the program's
# first window within the deadline must be a message box, not the main
# window. Leaves the program running; prints its process id.
expect_message_first() {  # seconds what args...
  local seconds=$1 what=$2 pid first
  shift 2
  "$DOTORA" "$@" >/dev/null 2>&1 &
  pid=$!
  PIDS+=($pid)
  first=$(timeout "$seconds" xdotool search --sync --onlyvisible --pid "$pid" | head -n 1) ||
    fail "nothing appeared within $seconds s for $what"
  eval "$(xdotool getwindowgeometry --shell "$first")"
  [ "$WIDTH" != "$CLIENT_WIDTH" ] || fail "the main window came first: no message for $what"
  xdotool windowactivate --sync "$first" 2>/dev/null || true
  echo "$pid"
}

# A named pipe: refused without blocking, and the main window follows the OK.
mkfifo "$WORK/x.png"
EDITOR_PID=$(expect_message_first 10 "a named pipe on the command line" "$WORK/x.png")
xdotool key Return
main_window_only() {  # the message gone, the main window shown
  local shown
  shown=$(xdotool search --onlyvisible --pid "$EDITOR_PID" 2>/dev/null) || return 1
  [ "$(wc -l <<<"$shown")" = 1 ] || return 1
  eval "$(xdotool getwindowgeometry --shell "$shown")"
  [ "$WIDTH" = "$CLIENT_WIDTH" ]
}
wait_until -t 100 main_window_only || fail "no main window alone after the message (${WIDTH:-no} window)"
kill "$EDITOR_PID"

python3 - "$WORK/scans.jpg" <<'PY'
import struct, sys
out = b"\xff\xd8" + b"\xff\xc2" + struct.pack(">HBHHB", 11, 8, 5792, 5792, 1) + bytes([1, 0x11, 0])
for _ in range(3000):
    out += b"\xff\xda" + struct.pack(">HB", 8, 1) + bytes([1, 0, 0, 63, 0]) + b"\x12\x34"
out += b"\xff\xd9"
open(sys.argv[1], "wb").write(out)
PY
start=$(date +%s%N)
second=$(expect_message_first 5 "a JPEG with 3000 scans" "$WORK/scans.jpg")
echo "many-scan JPEG refused after $((($(date +%s%N) - start) / 1000000)) ms"
kill "$second"

start_editor
drag_cells 1 0 0
"$PEER" silent-clipboard 30 >"$WORK/peer.out" &
PIDS+=($!)
for _ in $(seq 50); do grep -q ready "$WORK/peer.out" 2>/dev/null && break; sleep 0.1; done
xdotool windowactivate --sync "$WID" 2>/dev/null || true
start=$(date +%s%N)
xdotool key v
# The window answers again when the cross-hair follows the pointer to column 20.
move_to "$(cell_x 20)" "$(cell_y 5)"
answered=""
for _ in $(seq 100); do
  shot
  if [ "$(pixel "$(view_x $((CELL_PITCH * 20 - 1)))" "$(view_y 30)")" = FF8080 ]; then answered=1; break; fi
done
elapsed=$((($(date +%s%N) - start) / 1000000))
[ -n "$answered" ] || fail "the window did not answer after a paste from a silent owner"
echo "the window answered ${elapsed} ms after a paste from a silent owner"
[ "$elapsed" -lt 3000 ] || fail "the paste from a silent owner held the window ${elapsed} ms"
kill -0 "$EDITOR_PID" || fail "the editor died"
shot
expect_cell 0 0 000000 "the picture is unchanged"
echo PASS
