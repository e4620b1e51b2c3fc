# cmake -DFROM=<desktop build> -DTO=<site> -P copy_data.cmake
# Copies the generated data files and the glyph atlas into TO/data, listed in
# files.txt, which the page reads to know what to fetch, and the game's icon
# as TO/favicon.png, with the installed app's icons TO/icon-192.png and TO/icon-512.png.
set(favicon "${FROM}/icons/hicolor/32x32/apps/murvello.png")
file(GLOB data_files "${FROM}/data/*")
if(NOT data_files OR NOT EXISTS "${FROM}/glyphs.bin" OR NOT EXISTS "${favicon}")
  message(FATAL_ERROR "${FROM} holds no data/, glyphs.bin or icons/: build its murvello_web_data target first")
endif()
file(REMOVE_RECURSE "${TO}/data")
file(MAKE_DIRECTORY "${TO}/data")
file(COPY ${data_files} "${FROM}/glyphs.bin" DESTINATION "${TO}/data")
file(GLOB copied RELATIVE "${TO}/data" "${TO}/data/*")
list(SORT copied)
list(JOIN copied "\n" listing)
file(WRITE "${TO}/data/files.txt" "${listing}\n")
file(COPY_FILE "${favicon}" "${TO}/favicon.png")
foreach(size 192 512)
  file(COPY_FILE "${FROM}/icons/hicolor/${size}x${size}/apps/murvello.png" "${TO}/icon-${size}.png")
endforeach()
