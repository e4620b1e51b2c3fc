# Removes what the installs from one build folder put under one prefix, as
# that prefix's manifest lists it, and the game's own folders once they are
# empty; says so when nothing from that build is installed there.
# Usage: cmake -DBUILD=<build> -DPREFIX=<prefix> -P uninstall.cmake   (DESTDIR honoured)
include("${CMAKE_CURRENT_LIST_DIR}/manifest_path.cmake")
get_filename_component(BUILD "${BUILD}" ABSOLUTE)
murvello_manifest_path(manifest "${BUILD}" "${PREFIX}")
if(NOT EXISTS "${manifest}")
  message(STATUS "Nothing to remove: nothing from ${BUILD} is installed in ${manifest_prefix}")
  return()
endif()

file(STRINGS "${manifest}" installed_files)
set(game_folders)
foreach(installed IN LISTS installed_files)
  file(REMOVE "${installed}")
  message(STATUS "Removed ${installed}")
  cmake_path(GET installed PARENT_PATH folder)
  # share/murvello/data, share/doc/murvello: folders named for the game, and what they hold.
  while(folder MATCHES "/murvello(/|$)")
    list(APPEND game_folders "${folder}")
    cmake_path(GET folder PARENT_PATH folder)
  endwhile()
endforeach()
file(REMOVE "${manifest}")

# Deepest first, so a folder is empty by the time its parent is looked at.
list(REMOVE_DUPLICATES game_folders)
list(SORT game_folders ORDER DESCENDING)
foreach(folder IN LISTS game_folders)
  file(GLOB left "${folder}/*" "${folder}/.*")
  if(IS_DIRECTORY "${folder}" AND NOT left)
    file(REMOVE_RECURSE "${folder}")
    message(STATUS "Removed ${folder}/")
  endif()
endforeach()
