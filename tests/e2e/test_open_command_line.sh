#!/usr/bin/env bash
# Started with a picture path, the editor shows that picture in the view.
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
echo PASS
