# shellcheck shell=bash
# Building, for ./play and ./check to source.

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
JOBS=${JOBS:-$(getconf _NPROCESSORS_ONLN)}

# configure PRESET [CMAKE ARGUMENTS]: says nothing unless it fails.
configure() {
  local said
  said=$(cd "$ROOT" && cmake --preset "$@" 2>&1) || { echo "$said" >&2; return 1; }
}

# build PRESET [TARGETS]: progress goes to standard error, leaving standard output to the program.
build() {
  local folder=$ROOT/build/$1
  [[ -f $folder/build.ninja ]] || configure "$1" || return
  # The browser compiler looks for Debian's node modules by this name.
  NODE_PATH=/usr/share/nodejs ninja -C "$folder" -j "$JOBS" "${@:2}" >&2
}

# build_site PRESET: the game as static files in build/web, with the assets of that host build.
build_site() {
  build "$1" assets && build browser -k 0 &&
    node "$ROOT/tools/web/pack.mjs" "$ROOT/build/browser" "$ROOT/build/$1/assets" "$ROOT/build/web"
}
