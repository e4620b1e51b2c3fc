# Cross-building for 64-bit Windows with Debian's MinGW-w64 (POSIX threads, so
# std::thread works). MURVELLO_WINDOWS_DEPS names the folder that
# scripts/build-windows-deps filled.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw_triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw_triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_triple}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_triple}-windres)

# try_compile runs this file again: hand the folder on.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES MURVELLO_WINDOWS_DEPS)
set(CMAKE_FIND_ROOT_PATH /usr/${mingw_triple})
if(MURVELLO_WINDOWS_DEPS)
  list(PREPEND CMAKE_FIND_ROOT_PATH ${MURVELLO_WINDOWS_DEPS})
  set(ENV{PKG_CONFIG_LIBDIR} ${MURVELLO_WINDOWS_DEPS}/lib/pkgconfig)
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Test programs run under Wine, in the project's own quiet Wine prefix.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run)
