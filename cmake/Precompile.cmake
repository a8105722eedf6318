# Precompiled system headers, which halve the time that a file takes. CMake's own support writes the checkout's path
# into them, so that no two clones could share a cached object. These are made from installed headers only, with no
# path or time of ours in them, and come out the same in every clone.

set(COMMON_HEADERS
    algorithm array cmath compare coroutine cstdint cstring functional map memory optional set span stdexcept string
    string_view tuple typeindex unordered_map utility variant vector
    glm/common.hpp glm/ext/quaternion_common.hpp glm/ext/quaternion_float.hpp glm/geometric.hpp glm/vec2.hpp
    glm/vec3.hpp glm/vec4.hpp)

# precompile(name HEADERS ... [OPTIONS ...]); the options must be those that its users add.
function(precompile name)
  cmake_parse_arguments(ARG "" "" "HEADERS;OPTIONS" ${ARGN})
  list(TRANSFORM ARG_HEADERS PREPEND "-include;")
  string(TOUPPER "${CMAKE_BUILD_TYPE}" type)
  separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${type}}")
  get_directory_property(options COMPILE_OPTIONS)
  set(file ${CMAKE_BINARY_DIR}/${name}.pch)
  if(EMSCRIPTEN)
    list(TRANSFORM ARG_HEADERS REPLACE "^coroutine$" experimental/coroutine)
    set(source -isystem ${BROWSER_INCLUDE_DIR} -x c++-header ${BROWSER_INCLUDE_DIR}/fmt/core.h -o ${file})
  else()
    find_file(FMT_HEADER fmt/core.h REQUIRED)
    set(source -DFMT_SHARED -x c++-header ${FMT_HEADER} -o - > ${file})
  endif()
  add_custom_command(
    OUTPUT ${file}
    COMMAND ${CMAKE_CXX_COMPILER} -std=c++${CMAKE_CXX_STANDARD} ${flags} ${options} ${ARG_OPTIONS}
            -fpch-instantiate-templates -Xclang -fno-pch-timestamp -MD -MF ${file}.d -MQ ${file} ${ARG_HEADERS}
            ${source}
    DEPFILE ${file}.d
    WORKING_DIRECTORY /
    COMMENT "Precompiling the ${name} headers"
    COMMAND_EXPAND_LISTS VERBATIM)
  add_custom_target(${name}_headers DEPENDS ${file})
endfunction()

function(use_precompiled target name)
  set(file ${CMAKE_BINARY_DIR}/${name}.pch)
  get_target_property(sources ${target} SOURCES)
  set_source_files_properties(${sources} PROPERTIES OBJECT_DEPENDS ${file})
  target_compile_options(${target} PRIVATE "SHELL:-include-pch \"${file}\"")
  add_dependencies(${target} ${name}_headers)
endfunction()
