# Removes what one install put in place, as its manifest lists it, and the
# game's own folders once they are empty.
# Usage: cmake -DMANIFEST=<build>/install_manifest.txt -P uninstall.cmake
if(NOT EXISTS "${MANIFEST}")
  message(FATAL_ERROR "${MANIFEST} is missing: nothing was installed from that build folder")
endif()

file(STRINGS "${MANIFEST}" installed_files)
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
