#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds the editor and starts it.
# Without a display it runs the editor under Xvfb for a few seconds and
# saves a screenshot to build/screenshot.png instead.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup-debian.sh editor
scripts/build.sh editor
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/dotora/dotora "$@"
fi
echo "No display found (DISPLAY is not set): starting dotora under Xvfb."
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  build/dotora/dotora "$@" & pid=$!
  sleep 3
  import -window root build/screenshot.png
  kill $pid 2>/dev/null' _ "$@"
echo "Screenshot saved to $(pwd)/build/screenshot.png"
echo "To use the editor, run ./run.sh on a desktop session, or set DISPLAY to an X server."
