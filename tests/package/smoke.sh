#!/usr/bin/env bash
# The unpacked package's program under Xvfb: its window appears, and the
# manual button asks the desktop to open the installed manual.
source "$(dirname "$0")/../e2e/lib.sh"
record_url_handler
start_display
start_editor
click_control TOOLBAR_BUTTON "$CMD_MANUAL"
for _ in $(seq 30); do [ -s "$WORK/opened.txt" ] && break; sleep 0.1; done
opened=$(sed -n 1p "$WORK/opened.txt" 2>/dev/null || true)
expected="file://$(dirname "$(readlink -f "$DOTORA")")/dotora.htm"
[ "$opened" = "$expected" ] || fail "the manual opened as '$opened', expected $expected"
[ -f "${opened#file://}" ] || fail "the manual is not installed at ${opened#file://}"
echo PASS
