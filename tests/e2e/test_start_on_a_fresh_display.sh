#!/usr/bin/env bash
# The editor comes up on an X server that nothing else uses and that
# resets when its last client leaves (as xvfb-run and the screenshot mode
# of ./run.sh give): its check that the display answers must not close the
# server's last connection just before the toolkit opens its own. Each of
# many starts in a row paints its window.
source "$(dirname "$0")/lib.sh"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$WORK/display" >/dev/null 2>&1 &
PIDS+=($!)
for _ in $(seq 100); do [ -s "$WORK/display" ] && break; sleep 0.1; done
[ -s "$WORK/display" ] || fail "no X display could be started"
export DISPLAY=":$(head -n 1 "$WORK/display" | tr -dc 0-9)"
starts=${DOTORA_FRESH_DISPLAY_STARTS:-60}
for i in $(seq "$starts"); do
  status=0
  out=$(DOTORA_EXIT_AFTER_FIRST_PAINT=1 timeout 20 "$DOTORA" 2>&1) || status=$?
  [ "$status" = 0 ] && [[ "$out" == *painted* ]] ||
    fail "start $i of $starts on a display with no other client ended with status $status: $out"
  # Nothing of Qt's own on a start like this one (the runtime folder is given).
  [ "$out" = painted ] || fail "start $i printed more than it should: $out"
done
echo PASS
