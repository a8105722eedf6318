#!/usr/bin/env bash
# A system update installs headers with the dates they were made on, older than the precompiled headers made from
# them, so no date tells the build that those are stale; the compiler, which sees the size change, refuses them. The
# build makes them again by itself: tests/tools/stale-pch.sh
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch"/{tools,cmake,system}
cp "$here/tools/build.sh" "$scratch/tools/"
cp "$here/cmake/Precompile.cmake" "$scratch/cmake/"
cat >"$scratch/CMakePresets.json" <<'END'
{"version": 3, "configurePresets": [{"name": "scratch", "generator": "Ninja", "binaryDir": "${sourceDir}/build/scratch",
  "cacheVariables": {"CMAKE_CXX_COMPILER": "clang++", "CMAKE_BUILD_TYPE": "Release"}}]}
END
cat >"$scratch/CMakeLists.txt" <<'END'
cmake_minimum_required(VERSION 3.25)
project(scratch LANGUAGES CXX)
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_EXTENSIONS OFF)
include(cmake/Precompile.cmake)
precompile(common HEADERS ${CMAKE_SOURCE_DIR}/system/installed.h)
add_executable(uses uses.cpp)
use_precompiled(uses common)
END
echo 'inline int Installed() { return 1; }' >"$scratch/system/installed.h"
echo 'int main() { return Installed(); }' >"$scratch/uses.cpp"

fail() { echo "$*"; cat "$scratch/said" 2>/dev/null; exit 1; }
# status: how the program that was built ends.
status() { "$scratch/build/scratch/uses" && echo 0 || echo $?; }

JOBS=1
source "$scratch/tools/build.sh"
build scratch 2>"$scratch/said" || fail "the first build failed"
[[ $(status) == 1 ]] || fail "the first build is wrong"

# The update: a new size, and a date from before the build. A source that changed too is compiled again.
echo 'inline int Installed() { return 2; }  // updated' >"$scratch/system/installed.h"
touch -d '2001-01-01' "$scratch/system/installed.h"
touch "$scratch/uses.cpp"
build scratch 2>"$scratch/said" || fail "the build after the update failed"
[[ $(status) == 2 ]] || fail "the build after the update kept the old header"
