#!/usr/bin/env bash
# Runs ./play from a copy of the checkout in which the commands it may call are stand-ins that
# record how they were called, so nothing is installed or built.
#   play_test.sh SOURCE_DIR PROGRAM...
set -euo pipefail
source_dir=$1
shift
programs=("$@")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root=$work/root
mkdir -p "$root/tools" "$work/bin" "$work/sudo"
cp "$source_dir/play" "$root/"
cp "$source_dir/tools/setup.sh" "$root/tools/"
calls=$work/calls

# The system's commands stay reachable but for those that install, build or gain root: those
# are the stand-ins below, or missing (sudo, unless a test adds its stand-in).
system_path=""
IFS=: read -ra dirs <<<"$PATH"
for i in "${!dirs[@]}"; do
  [ -d "${dirs[$i]}" ] || continue
  mkdir "$work/system$i"
  ln -s "${dirs[$i]}"/* "$work/system$i/" 2>/dev/null || true
  for name in apt apt-get aptitude dpkg dpkg-query cmake ninja make sudo su; do
    rm -f "$work/system$i/$name"
  done
  system_path+=:$work/system$i
done
stub() {
  printf '#!/usr/bin/env bash\n%s\n' "$2" >"$1"
  chmod +x "$1"
}
stub "$work/bin/id" 'echo "${FAKE_UID:-0}"'
stub "$work/bin/dpkg-query" 'case " ${MISSING:-} " in *" ${@: -1} "*) exit 1 ;; esac
printf "install ok installed"'
stub "$work/bin/apt-get" "echo \"apt-get \$* frontend=\${DEBIAN_FRONTEND:-}\" >>'$calls'"
stub "$work/bin/cmake" "PATH='$PATH'
echo \"cmake \$*\" >>'$calls'
[[ \" \$* \" == *' --build '* ]] || exit 0
target=\${@: -1}
if [ -n \"\${FAIL_BUILD:-}\" ]; then echo \"compiler error in \$target\"; exit 1; fi
mkdir -p '$root/build/bin'
printf '#!/usr/bin/env bash\necho started %s\n' \"\$target\" >'$root/build/bin/'\"\$target\"
chmod +x '$root/build/bin/'\"\$target\""
# Like sudo's env_reset, it drops the caller's environment.
stub "$work/sudo/sudo" "echo sudo >>'$calls'
exec env -i PATH=\"\$PATH\" \"\$@\""

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
# play [ARG...]: runs ./play, leaving its exit status, output and error output in rc, out, err.
play() {
  : >"$calls"
  rc=0
  PATH=${EXTRA_PATH:-}$work/bin$system_path "$root/play" "$@" >"$work/out" 2>"$work/err" || rc=$?
  out=$(cat "$work/out")
  err=$(cat "$work/err")
}

# Anything but one program's name is refused before anything runs, with the names listed.
refused() {
  play "$@"
  local case="./play $*"
  [ "$rc" -eq 2 ] || fail "$case: exit status $rc, wanted 2"
  [ ! -s "$calls" ] || fail "$case: ran $(cat "$calls")"
  for program in "${programs[@]}"; do
    [[ "$err" == *"$program"* ]] || fail "$case: $program not listed in: $err"
  done
}
refused
refused ''
refused Foo
refused all
refused clean
refused forms_tests
refused scenario
refused whomper
refused WHOMPER
refused --help
refused ../build/bin/Whomper
refused Whomper Whomper

# A program's name builds that program quietly, then starts it.
for program in "${programs[@]}"; do
  play "$program"
  [ "$rc" -eq 0 ] || fail "./play $program: exit status $rc: $err"
  [ "$out" = "Building $program..."$'\n'"started $program" ] || fail "./play $program printed: $out"
  [ -z "$err" ] || fail "./play $program warned: $err"
  grep -q -- "--target $program" "$calls" || fail "./play $program built: $(cat "$calls")"
  ! grep -q apt-get "$calls" || fail "./play $program installed with nothing missing"
done

# The sound tests' own servers are for the tests: ./play leaves the desktop's sound server
# alone. The sound library the games open, and its headers, it installs.
MISSING="pulseaudio pulseaudio-utils pipewire pipewire-pulse wireplumber libpulse-dev libpulse0" \
  play Whomper
! grep -qE 'pulseaudio|pipewire|wireplumber' "$calls" ||
  fail "./play installed the tests' sound servers: $(cat "$calls")"
grep -q '^apt-get install .* libpulse-dev libpulse0 frontend=noninteractive$' "$calls" ||
  fail "./play did not install the sound library: $(cat "$calls")"

# A failing build shows its whole log and starts nothing.
FAIL_BUILD=1 play Whomper
[ "$rc" -ne 0 ] || fail "failing build: exit status 0"
[[ "$err" == *"compiler error in Whomper"* ]] || fail "failing build: log not shown: $err"
[[ "$out" != *started* ]] || fail "failing build: the program started"

# Missing packages are installed, non-interactively, as root or through sudo.
for way in root sudo; do
  if [ $way = root ]; then uid=0 extra=""; else uid=1000 extra="$work/sudo:"; fi
  MISSING="cmake g++" FAKE_UID=$uid EXTRA_PATH=$extra play Whomper
  [ "$rc" -eq 0 ] || fail "install as $way: exit status $rc: $err"
  grep -q '^apt-get update .*frontend=noninteractive$' "$calls" || fail "install as $way: $(cat "$calls")"
  grep -q '^apt-get install .*cmake g++ frontend=noninteractive$' "$calls" ||
    fail "install as $way: $(cat "$calls")"
  if [ $way = sudo ]; then
    [ "$(head -1 "$calls")" = sudo ] || fail "install through sudo: $(cat "$calls")"
  fi
  [[ "$out" == *"started Whomper" ]] || fail "install as $way: did not start: $out"
done

# Without root and without sudo it names the packages and the command that installs them.
MISSING="cmake g++" FAKE_UID=1000 play Whomper
[ "$rc" -ne 0 ] || fail "no sudo: exit status 0"
[ ! -s "$calls" ] || fail "no sudo: ran $(cat "$calls")"
[[ "$err" == *"missing: cmake g++"* ]] || fail "no sudo: packages not named: $err"
[[ "$err" == *"apt-get install -y --no-install-recommends cmake g++"* ]] ||
  fail "no sudo: command not shown: $err"

[ $failures -eq 0 ]
