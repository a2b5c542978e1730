#!/usr/bin/env bash
# Started with a picture path, the editor shows that picture in the view;
# Save then proposes an icon beside it, and Enter, Enter keeps the picture.
source "$(dirname "$0")/lib.sh"
start_display
picture="$WORK/my pictures/half red.png"
mkdir -p "$(dirname "$picture")"
convert -size 64x64 xc:white -fill '#FF0000' -draw 'rectangle 0,0 31,63' "$picture"
start_editor "$picture"
shot
expect_cell 0 0 FF0000 "left half red"
expect_cell 15 31 FF0000 "left half red"
expect_cell 16 0 FFFFFF "right half white"
expect_cell 31 31 FFFFFF "right half white"
[ "$(caption)" = "half red.png - ♪ドトラ[qumi soft♪アプリ]" ] || fail "caption is '$(caption)'"

before=$(sha256sum "$picture")
click_control TOOLBAR_BUTTON "$CMD_SAVE"
wait_for_dialog >/dev/null || fail "no Save dialog"
xdotool key Return  # the proposal as it stands
# Were the picture itself proposed, the overwrite question would come: Yes.
if question=$(timeout 3 xdotool search --sync --onlyvisible --name "保　　存" 2>/dev/null | head -n 1); then
  xdotool key Return
fi
wait_until file_is_size "${picture%.png}.ico" 766 || true
[ "$(stat -c %s "${picture%.png}.ico" 2>/dev/null)" = 766 ] || fail "Save did not propose 'half red.ico' beside the picture"
[ "$(sha256sum "$picture")" = "$before" ] || fail "the opened picture was overwritten"
echo PASS
