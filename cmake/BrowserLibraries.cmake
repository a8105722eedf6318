# The browser compiler must not see /usr/include, whose C library is the host's, so the few libraries that the shared
# layers use are linked into a folder of their own.
set(library_dir ${CMAKE_BINARY_DIR}/include)
file(MAKE_DIRECTORY ${library_dir})
foreach(library fmt glm nlohmann stb)
  file(CREATE_LINK /usr/include/${library} ${library_dir}/${library} SYMBOLIC)
endforeach()

foreach(target fmt::fmt glm::glm nlohmann_json::nlohmann_json)
  add_library(${target} INTERFACE IMPORTED)
  target_include_directories(${target} INTERFACE ${library_dir})
endforeach()
