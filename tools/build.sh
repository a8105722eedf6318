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
  local - folder=$ROOT/build/$1 said status=0
  set -o pipefail
  [[ -f $folder/build.ninja ]] || configure "$1" || return
  said=$(mktemp)
  run_ninja "$folder" "${@:2}" | tee "$said" >&2 || status=$?
  # A system update installs headers dated older than the precompiled ones made from them, so no date shows that those
  # are stale; only the compiler tells. They are made again.
  if ((status != 0)) && grep -q 'has been modified since the precompiled header' "$said"; then
    echo "A header changed under the precompiled headers, which are made again." >&2
    rm -f "$folder"/*.pch
    status=0
    run_ninja "$folder" "${@:2}" >&2 || status=$?
  fi
  rm -f "$said"
  return "$status"
}

# The browser compiler looks for Debian's node modules by this name.
run_ninja() { NODE_PATH=/usr/share/nodejs ninja -C "$1" -j "$JOBS" "${@:2}"; }

# build_site PRESET: the game as static files in build/web, with the assets of that host build.
build_site() {
  build "$1" assets && build browser -k 0 &&
    node "$ROOT/tools/web/pack.mjs" "$ROOT/build/browser" "$ROOT/build/$1/assets" "$ROOT/build/web"
}
