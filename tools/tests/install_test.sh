#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks each program there: its desktop entry is
# valid and names it and its icon, and it starts from the prefix's bin without a warning.
#   install_test.sh CMAKE BUILD_DIR PROGRAM...
set -euo pipefail
cmake=$1
build=$2
shift 2
programs=("$@")

prefix=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null; rm -rf "$prefix"' EXIT
"$cmake" --install "$build" --prefix "$prefix" >/dev/null

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
for program in "${programs[@]}"; do
  entry=$prefix/share/applications/$program.desktop
  if [ ! -f "$entry" ]; then
    fail "$program: no desktop entry"
    continue
  fi
  report=$(desktop-file-validate "$entry" 2>&1) || fail "$program: $report"
  [ -z "$report" ] || fail "$program: $report"
  grep -qx "Exec=$program" "$entry" || fail "$program: the entry runs $(grep ^Exec= "$entry")"
  grep -qx "Icon=$program" "$entry" || fail "$program: the entry shows $(grep ^Icon= "$entry")"
  [ -s "$prefix/share/icons/hicolor/scalable/apps/$program.svg" ] || fail "$program: no icon"
done

# Every installed program starts at once, in a session that names no runtime folder; each
# must still be running a moment later.
for program in "${programs[@]}"; do
  env -u XDG_RUNTIME_DIR TMPDIR="$prefix" QT_QPA_PLATFORM=offscreen "$prefix/bin/$program" >"$prefix/$program.log" 2>&1 &
  pids+=($!)
done
sleep 2
for i in "${!programs[@]}"; do
  program=${programs[$i]}
  kill -0 "${pids[$i]}" 2>/dev/null || fail "$program did not keep running: $(cat "$prefix/$program.log")"
  [ ! -s "$prefix/$program.log" ] || fail "$program printed: $(cat "$prefix/$program.log")"
done

[ $failures -eq 0 ]
