#!/usr/bin/env bash
# Save over an icon on a completely full disk, through the real window and
# its real file dialog: the old icon keeps its bytes, no file is left
# behind, a message says why, and the caption keeps the old name. The disk
# is a tiny tmpfs, which only root can mount; elsewhere the test is skipped.
source "$(dirname "$0")/lib.sh"
disk=$WORK/disk
mkdir -p "$disk"
if ! mount -t tmpfs -o size=64k tmpfs "$disk" 2>/dev/null; then
  echo "SKIPPED: a tmpfs cannot be mounted here (the full-disk test needs root)"
  exit 77
fi
unmount() { umount -l "$disk" 2>/dev/null || true; cleanup; }
trap unmount EXIT

head -c 766 /dev/urandom >"$disk/old.ico"
cp "$disk/old.ico" "$WORK/old.copy"
dd if=/dev/zero of="$disk/filler" bs=4k 2>/dev/null || true
dd if=/dev/zero of="$disk/filler" bs=1 oflag=append conv=notrunc 2>/dev/null || true

start_display
start_editor
before=$(caption)
drag_cells 1 0 0
click_control TOOLBAR_BUTTON "$CMD_SAVE"
wait_for_dialog >/dev/null || fail "no Save dialog"
xdotool type --delay 20 "$disk/old.ico"
xdotool key Return
question=$(window_named "保　　存" 10) || fail "no overwrite question"
timeout 3 xdotool windowfocus --sync "$question" 2>/dev/null || true
xdotool key Return                   # Yes
failure_message_shown() { [ "$( (xdotool search --onlyvisible --name "^無題 - " || true) | wc -l)" -ge 2 ]; }
wait_until failure_message_shown || fail "no failure message beside the window"
cmp -s "$disk/old.ico" "$WORK/old.copy" || fail "the old icon was changed"
[ "$(ls -A "$disk" | sort | tr '\n' ' ')" = "filler old.ico " ] || fail "files left behind: $(ls -A "$disk")"
xdotool key Return                   # OK
wait_until no_other_window || fail "the message stayed"
[ "$(caption)" = "$before" ] || fail "caption changed to '$(caption)'"
echo PASS
