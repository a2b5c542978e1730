#!/usr/bin/env bash
# Save through the real file dialog: a 766-byte icon with the drawn cell,
# the caption follows the file; saving again asks before overwriting.
source "$(dirname "$0")/lib.sh"
start_display
start_editor

drag_cells 1 0 0
target=$WORK/saved.ico
click_control TOOLBAR_BUTTON "$CMD_SAVE"
wait_for_dialog >/dev/null || fail "no Save dialog"
xdotool type --delay 20 "$target"
xdotool key Return
wait_until file_is_size "$target" 766 || fail "no icon was written"
[ "$(stat -c %s "$target")" = 766 ] || fail "the icon is $(stat -c %s "$target") bytes"
# Cell (0, 0) is the high nibble of byte 622: black, index 0; its neighbour white.
[ "$(od -An -tx1 -j622 -N1 "$target" | tr -d ' ')" = 0f ] || fail "cell (0, 0) not black in the file"
wait_until caption_is "saved.ico - ♪ドトラ[qumi soft♪アプリ]" || true
[ "$(caption)" = "saved.ico - ♪ドトラ[qumi soft♪アプリ]" ] || fail "caption is '$(caption)'"

# Again to the same file: the dialog proposes it, the editor asks once, Yes is the default.
drag_cells 1 1 0
click_control TOOLBAR_BUTTON "$CMD_SAVE"
wait_for_dialog >/dev/null || fail "no Save dialog"
xdotool key Return                   # accept the proposed name
question=$(window_named "保　　存" 10) || fail "no overwrite question"
timeout 3 xdotool windowfocus --sync "$question" 2>/dev/null || true
xdotool key Return                   # Yes
new_cell_written() { [ "$(od -An -tx1 -j622 -N1 "$target" | tr -d ' ')" = 00 ]; }
wait_until new_cell_written || true
[ "$(od -An -tx1 -j622 -N1 "$target" | tr -d ' ')" = 00 ] || fail "the overwrite did not write the new cell"
echo PASS
