# The page's libraries, from the folder scripts/build-web-deps filled
# (MURVELLO_WEB_DEPS). They take the names the desktop build's pkg-config
# targets have, so the decoders link the same names everywhere. All static,
# each followed by what it needs.
set(MURVELLO_WEB_DEPS "" CACHE PATH "The folder scripts/build-web-deps printed")
if(NOT MURVELLO_WEB_DEPS OR NOT EXISTS ${MURVELLO_WEB_DEPS}/.complete)
  message(FATAL_ERROR "MURVELLO_WEB_DEPS must name a finished scripts/build-web-deps folder")
endif()

function(murvello_web_library name)
  add_library(PkgConfig::${name} INTERFACE IMPORTED)
  list(TRANSFORM ARGN PREPEND ${MURVELLO_WEB_DEPS}/lib/lib)
  list(TRANSFORM ARGN APPEND .a)
  target_include_directories(PkgConfig::${name} INTERFACE ${MURVELLO_WEB_DEPS}/include)
  target_link_libraries(PkgConfig::${name} INTERFACE ${ARGN})
endfunction()

murvello_web_library(PNG png16 z)
murvello_web_library(SNDFILE sndfile vorbisenc vorbis FLAC opus ogg)
murvello_web_library(SOXR soxr)
