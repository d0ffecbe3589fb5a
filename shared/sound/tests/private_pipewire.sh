#!/bin/sh
# A private PipeWire for the sound tests, under dbus-run-session: the daemon, its pulse
# server (whose process id it prints as "pulse-server PID") and its session manager, in the
# environment it is given, until its standard input closes, as it does when the test ends.
for program in pipewire pipewire-pulse wireplumber; do
  command -v $program >/dev/null || { echo "$program is not installed"; exit 1; }
done
pipewire &
daemon=$!
tries=0
while [ ! -S "$XDG_RUNTIME_DIR/pipewire-0" ] && [ $tries -lt 200 ]; do
  sleep 0.02
  tries=$((tries + 1))
done
pipewire-pulse &
pulse=$!
wireplumber &
manager=$!
echo "pulse-server $pulse"
read -r _
kill $manager $pulse $daemon 2>/dev/null
wait
