if(NOT EMSCRIPTEN AND (NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 14))
  message(FATAL_ERROR "Treadfire needs clang 14 or later (g++ 12 frees temporaries inside co_await twice).")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# No fused multiply-add, so that a seed plays the same game on every processor.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -ffp-contract=off)

# Source paths are written relative to the checkout, so that a failure's file and line, and a stack trace's, name this
# clone's files even when the shared cache built them in another. The compiling folder is written as the checkout too,
# or traces would name files under the build folder.
add_compile_options(-ffile-prefix-map=${CMAKE_SOURCE_DIR}/= -fdebug-compilation-dir=.)

set(CMAKE_CXX_FLAGS_RELEASE "-O2 -gline-tables-only -DNDEBUG")
set(SANITIZERS "-fsanitize=address,undefined -fno-sanitize=vptr,function -fno-sanitize-recover=all")
set(CHECKED "-O1 -gline-tables-only -fno-omit-frame-pointer -Werror -D_GLIBCXX_ASSERTIONS")
set(CMAKE_CXX_FLAGS_CHECK "${CHECKED} ${SANITIZERS}")
# The same under the thread sanitizer, which cannot be joined with the others.
set(CMAKE_CXX_FLAGS_THREADS "${CHECKED} -fsanitize=thread")
# Measured on a run in Chromium: a frame's WebAssembly takes a fifth less than with -Os, for 0.12 MB more to download.
set(CMAKE_CXX_FLAGS_BROWSER "-O2 -Werror -DNDEBUG")

if(EMSCRIPTEN)
  # Its library has coroutines only under their experimental name.
  add_compile_options(-fwasm-exceptions -Wno-deprecated-experimental-coroutine)
  add_link_options(-fwasm-exceptions)
endif()

find_program(MOLD mold)
if(MOLD AND NOT EMSCRIPTEN)
  add_link_options(-fuse-ld=mold)
endif()

# Paths are hashed relative to the checkout, so that every clone shares one cache. A miss takes its list of headers from
# the compiler, since preprocessing for it would cost as much as the precompiled headers save.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_DEPEND=1 CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()
