# Settings and libraries shared by the game's build and the fuzz build.
include(${CMAKE_CURRENT_LIST_DIR}/compile_flags.cmake)

# TARGET compiles against these imported libraries' headers without linking
# them: it opens them itself at run time.
function(murvello_headers_of target)
  foreach(library ${ARGN})
    target_include_directories(${target} PUBLIC $<TARGET_PROPERTY:${library},INTERFACE_INCLUDE_DIRECTORIES>)
    target_compile_options(${target} PUBLIC $<TARGET_PROPERTY:${library},INTERFACE_COMPILE_OPTIONS>)
  endforeach()
endfunction()

# The web build (Emscripten): the decoders' libraries that
# scripts/build-web-deps made, none of the desktop's others.
if(EMSCRIPTEN)
  include(${CMAKE_CURRENT_LIST_DIR}/web-libraries.cmake)
  return()
endif()

set(THREADS_PREFER_PTHREAD_FLAG ON)
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)

# Windows: the libraries scripts/build-windows-deps made; no font library,
# the text comes from the glyph atlas.
if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/windows-libraries.cmake)
  return()
endif()

pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
pkg_check_modules(PNG REQUIRED IMPORTED_TARGET libpng)
pkg_check_modules(SNDFILE REQUIRED IMPORTED_TARGET sndfile)
pkg_check_modules(SOXR REQUIRED IMPORTED_TARGET soxr)
