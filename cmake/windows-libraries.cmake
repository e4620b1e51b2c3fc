# The Windows build's libraries, from the folder scripts/build-windows-deps
# filled (MURVELLO_WINDOWS_DEPS, handed on by the toolchain file). They take
# the names the desktop build's pkg-config targets have, so the libraries
# and programs link the same names on both.
if(NOT MURVELLO_WINDOWS_DEPS OR NOT EXISTS ${MURVELLO_WINDOWS_DEPS}/.complete)
  message(FATAL_ERROR "MURVELLO_WINDOWS_DEPS must name a finished scripts/build-windows-deps folder")
endif()

# Everything static but the LGPL libraries, so the programs need no MinGW
# runtime DLL beside them.
add_link_options(-static -static-libgcc -static-libstdc++)
# The zip's programs without their symbol tables, and without the link's time
# in their headers, so that two builds give the same bytes.
add_link_options($<$<CONFIG:Release>:-s> -Wl,--no-insert-timestamp)
set(ZLIB_USE_STATIC_LIBS ON)
find_package(ZLIB REQUIRED)

# SDL2's .pc adds SDL2main and -mwindows, right for the game only: its CMake
# package has the static library alone.
find_package(SDL2 CONFIG REQUIRED)
add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_link_libraries(PkgConfig::SDL2 INTERFACE SDL2::SDL2-static)

# libpng's .pc requires zlib's, which Debian's MinGW-w64 zlib has in the sysroot.
set(ENV{PKG_CONFIG_LIBDIR} "$ENV{PKG_CONFIG_LIBDIR}:/usr/x86_64-w64-mingw32/lib/pkgconfig")
pkg_check_modules(PNG_STATIC REQUIRED libpng)
# A static library target, so that zlib follows it on every link line.
add_library(PkgConfig::PNG STATIC IMPORTED)
set_target_properties(PkgConfig::PNG PROPERTIES
  IMPORTED_LOCATION ${PNG_STATIC_LINK_LIBRARIES}
  INTERFACE_INCLUDE_DIRECTORIES "${PNG_STATIC_INCLUDE_DIRS}"
  INTERFACE_LINK_LIBRARIES ZLIB::ZLIB)

# DLLs, found through their import libraries.
pkg_check_modules(SNDFILE REQUIRED IMPORTED_TARGET sndfile)
pkg_check_modules(SOXR REQUIRED IMPORTED_TARGET soxr)
file(GLOB MURVELLO_WINDOWS_DLLS ${MURVELLO_WINDOWS_DEPS}/bin/*.dll)

# Every program, test programs too, sits beside the DLLs.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
