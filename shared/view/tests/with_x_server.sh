#!/usr/bin/env bash
# with_x_server.sh LAYOUTS COMMAND...: runs COMMAND on an X server of its own (Xvfb) whose
# keyboard has the layouts given ("ru,us"), on the first free display number from
# TEST_X_DISPLAY_FIRST (300 unless set), and stops the server after.
set -euo pipefail
layouts=$1
shift
number=${TEST_X_DISPLAY_FIRST:-300}
while [ -e "/tmp/.X$number-lock" ] || [ -e "/tmp/.X11-unix/X$number" ]; do
  number=$((number + 1))
done
# Without -noreset the server starts over when its last client leaves, and refuses the next
# for a moment.
Xvfb ":$number" -screen 0 1024x768x24 -nolisten tcp -noreset >/dev/null 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null || true' EXIT
for _ in $(seq 100); do
  setxkbmap -display ":$number" -layout "$layouts" 2>/dev/null && break
  sleep 0.1
done
DISPLAY=":$number" QT_QPA_PLATFORM=xcb "$@"
