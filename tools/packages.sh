# shellcheck shell=bash disable=SC2034
# The Debian 12 packages that the game is built from, for ./play and ./check to source.

PLAY_PACKAGES=(
  clang cmake ninja-build ccache mold pkg-config
  libsdl2-dev libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri libcurl4-openssl-dev ca-certificates
  libglm-dev libfmt-dev nlohmann-json3-dev libcli11-dev libstb-dev
  librsvg2-bin libfreetype-dev zlib1g-dev fonts-dosis sox vorbis-tools
)

WEB_PACKAGES=("${PLAY_PACKAGES[@]}" emscripten nodejs python3-fonttools)

# What each mode of ./check uses, and no more.
FORMAT_PACKAGES=(clang-format)
# The campaign's bot drives the game through the tests' library, on the release build.
BALANCE_PACKAGES=("${PLAY_PACKAGES[@]}" libgtest-dev libgmock-dev)
# The sanitizers' runtime and symbolizer, and setpriv, which starts the program that a test kills.
TEST_PACKAGES=("${BALANCE_PACKAGES[@]}" libclang-rt-dev llvm util-linux)
# The real program on a virtual display.
SMOKE_PACKAGES=(xvfb xauth xdotool)
BROWSER_PACKAGES=("${WEB_PACKAGES[@]}" chromium)
BENCH_PACKAGES=("${BALANCE_PACKAGES[@]}" libbenchmark-dev "${BROWSER_PACKAGES[@]}")
CHECK_PACKAGES=("${FORMAT_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${SMOKE_PACKAGES[@]}" "${BROWSER_PACKAGES[@]}")
TIDY_PACKAGES=("${BALANCE_PACKAGES[@]}" libbenchmark-dev clang-tidy)

# Wanted only to fetch the browser's driver, and installed only where there is no npm already.
DRIVER_PACKAGES=(npm)

# Installs those of the given packages that are missing. A system without apt is told what is needed and left to try.
install_packages() {
  if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian. The build needs what these Debian packages hold: $*" >&2
    return
  fi

  local package missing=() as_root=() installed
  installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n')
  for package; do
    grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      echo "Packages are missing and there is no sudo. As root, run: apt-get install ${missing[*]}" >&2
      return 1
    fi
    as_root=(sudo)
  fi
  echo "Installing what is missing${as_root:+, through sudo}: ${missing[*]}" >&2
  # One unreachable source fails the update, yet the others may have all we need.
  "${as_root[@]}" apt-get update -qq >&2 || true
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}
