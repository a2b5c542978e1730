#!/usr/bin/env bash
# Companion mode end to end: started with "qmap" beside a stand-in for the
# map program, a pencil stroke, the window closed as by its close button:
# both hand-off files hold the stroke and the companion got its notice.
source "$(dirname "$0")/lib.sh"
PEER=${2:?usage: test_companion.sh dotora x11_peer}
TITLE="♪ナビロ[qumi soft♪アプリ]"
DATA=$HOME/.local/share/$(basename "$(dirname "$(readlink -f "$DOTORA")")")
start_display

start_peer() {  # seconds
  "$PEER" listen "$TITLE" "$WORK/peer.txt" "$1" >"$WORK/peer.out" &
  PEER_PID=$!
  PIDS+=($PEER_PID)
  for _ in $(seq 50); do grep -q ready "$WORK/peer.out" 2>/dev/null && return; sleep 0.1; done
  fail "the peer did not start"
}
close_editor() {
  # As a window manager does when the close button is clicked. A request
  # that arrives while the window is still settling can go unseen, so it is
  # repeated, as a user would click again.
  for _ in $(seq 10); do
    "$PEER" close "$WID"
    for _ in $(seq 10); do kill -0 "$EDITOR_PID" 2>/dev/null || return 0; sleep 0.1; done
  done
  fail "the editor did not close"
}

# 1. Companion mode with the companion running.
start_peer 20
start_editor qmap
shot
teal=$(convert "$WORK/shot.png" -crop "${BANNER_0_WIDTH}x${BANNER_0_HEIGHT}+$((WIN_X + BANNER_0_LEFT))+$((WIN_Y + BANNER_0_TOP))" -fill black +opaque '#008080' -fill white -opaque '#008080' -format '%[fx:mean*w*h]' info:)
[ "${teal%.*}" -gt 50 ] || fail "no companion banner ($teal teal pixels)"
drag_cells 1 2 2 3 2 4 2 5 2
close_editor
wait "$PEER_PID" || true
[ -f "$DATA/wmap.sys" ] && [ -f "$DATA/qapp5m.sys" ] || fail "hand-off files missing in $DATA"
[ "$(stat -c %s "$DATA/wmap.sys")" = 766 ] || fail "wmap.sys is not 766 bytes"
cmp -s "$DATA/wmap.sys" "$DATA/qapp5m.sys" || fail "the two hand-off files differ"
# Cell (2, 2): file row 29, byte 1, high nibble: black (0); cell (6, 2) white.
[ "$(od -An -tx1 -j$((126 + 29 * 16 + 1)) -N1 "$DATA/wmap.sys" | tr -d ' ')" = 00 ] || fail "the stroke is not in the icon"
[ "$(od -An -tx1 -j$((126 + 29 * 16 + 3)) -N1 "$DATA/wmap.sys" | tr -d ' ')" = ff ] || fail "white cells wrong in the icon"
expected="dwData=0 cbData=6 sender=$WID text=123_1 nul=1"
[ "$(cat "$WORK/peer.txt")" = "$expected" ] || fail "the peer got '$(cat "$WORK/peer.txt")', expected '$expected'"

# 2. Without the token, and with a file path: nothing written, nothing sent.
for args in "" "$WORK/none.png"; do
  rm -f "$DATA"/*.sys
  start_peer 3
  if [ -z "$args" ]; then start_editor; else start_editor "$args"; fi
  close_editor
  wait "$PEER_PID" || true
  [ -z "$(ls -A "$DATA")" ] || fail "files written outside companion mode: $(ls "$DATA")"
  [ ! -s "$WORK/peer.txt" ] || fail "a notice was sent outside companion mode"
done

# 3. Companion mode with no companion: files written, no hang.
start_editor qmap
close_editor
[ -f "$DATA/wmap.sys" ] && cmp -s "$DATA/wmap.sys" "$DATA/qapp5m.sys" || fail "files not written without a companion"
echo PASS
