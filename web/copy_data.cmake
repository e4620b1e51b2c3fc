# cmake -DFROM=<desktop build> -DTO=<page>/data -P copy_data.cmake
# Copies the generated data files and the glyph atlas, and lists them in
# files.txt, which the page reads to know what to fetch.
file(GLOB data_files "${FROM}/data/*")
if(NOT data_files OR NOT EXISTS "${FROM}/glyphs.bin")
  message(FATAL_ERROR "${FROM} holds no data/ or glyphs.bin: build its murvello_web_data target first")
endif()
file(REMOVE_RECURSE "${TO}")
file(MAKE_DIRECTORY "${TO}")
file(COPY ${data_files} "${FROM}/glyphs.bin" DESTINATION "${TO}")
file(GLOB copied RELATIVE "${TO}" "${TO}/*")
list(SORT copied)
list(JOIN copied "\n" listing)
file(WRITE "${TO}/files.txt" "${listing}\n")
