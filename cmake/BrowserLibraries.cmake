# The browser compiler must not see /usr/include, whose C library is the host's, so the few libraries that the shared
# layers use are linked into a folder of their own.
set(BROWSER_INCLUDE_DIR ${CMAKE_BINARY_DIR}/include)
file(MAKE_DIRECTORY ${BROWSER_INCLUDE_DIR})
foreach(library fmt glm nlohmann stb)
  file(CREATE_LINK /usr/include/${library} ${BROWSER_INCLUDE_DIR}/${library} SYMBOLIC)
endforeach()

foreach(target fmt::fmt glm::glm nlohmann_json::nlohmann_json)
  add_library(${target} INTERFACE IMPORTED)
  target_include_directories(${target} INTERFACE ${BROWSER_INCLUDE_DIR})
endforeach()
