# Sourced by ./play and ./run-tests: installs what the build needs when it is missing,
# then configures and builds, quietly unless it fails. Sets BUILD to the build folder: build,
# or build-sanitize with SANITIZE=1 (the sanitizer build).
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD="$ROOT/build"
CONFIGURE=(-DCMAKE_BUILD_TYPE=Release)
if [ "${SANITIZE:-}" = 1 ]; then
  BUILD="$ROOT/build-sanitize"
  CONFIGURE=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DSANITIZE=ON)
fi
PACKAGES=(cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-private-dev qt6-svg-dev qt6-qpa-plugins libgl-dev libxdamage-dev libxtst-dev
  libfontconfig-dev libpulse-dev libpulse0
  nlohmann-json3-dev libgtest-dev libbenchmark-dev
  fonts-liberation fonts-dejavu-core fonts-comic-neue fonts-urw-base35)

# The install test checks the desktop entries with desktop-file-validate.
PACKAGES+=(desktop-file-utils)
# The sound tests' own servers, PulseAudio and PipeWire with its pulse server and session
# manager on a session bus of their own, and the recorder, for ./run-tests alone: on a
# desktop, installing a sound server could replace the one it runs.
if [ "${WITH_TEST_PACKAGES:-0}" = 1 ]; then
  PACKAGES+=(pulseaudio pulseaudio-utils pipewire pipewire-pulse wireplumber dbus
    dbus-user-session)
  # The keyboard-layout test's own X server, whose layouts it sets.
  PACKAGES+=(xvfb x11-xkb-utils)
  # A small font of the Chinese and Japanese letters, drawn from the desktop's fonts.
  PACKAGES+=(fonts-wqy-microhei)
fi

LOG="$BUILD/setup.log"
rm -f "$LOG"

# Runs a step with its output kept in the log, which is shown whole when a step fails.
quietly() {
  mkdir -p "$BUILD"
  if ! "$@" >>"$LOG" 2>&1; then
    cat "$LOG" >&2
    exit 1
  fi
}

missing=()
for package in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  # sudo resets the environment, so the frontend is passed through env behind it.
  as_root=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
      echo "These Debian packages are missing: ${missing[*]}" >&2
      echo "Install them as root, then run this again:" >&2
      echo "  su -c 'apt-get update && apt-get install -y --no-install-recommends ${missing[*]}'" >&2
      exit 1
    fi
    as_root=(sudo)
  fi
  echo "Installing the Debian packages the build needs: ${missing[*]}"
  quietly "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
  quietly "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

echo "Building ${BUILD_TARGET:-everything}..."
quietly cmake -S "$ROOT" -B "$BUILD" -G Ninja "${CONFIGURE[@]}"
quietly cmake --build "$BUILD" --parallel "$(nproc)" ${BUILD_TARGET:+--target "$BUILD_TARGET"}
