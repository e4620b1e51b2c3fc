# cmake -DNAME= -DVERSION= -DBUILD= -DDEPS= -DSOURCE= -DPROGRAMS= -DDLLS= -P make_zip.cmake
# The zip for Windows users: one folder NAME with the programs, the DLLs,
# data/, README.txt and the licence texts of everything bundled.
# Script mode starts with the oldest policies, under which "@VERSION@" below
# would itself be replaced before the search; the project's own apply here.
cmake_minimum_required(VERSION 3.25)
set(stage ${BUILD}/zip-stage/${NAME})
file(REMOVE_RECURSE ${BUILD}/zip-stage)
file(MAKE_DIRECTORY ${stage}/licenses)
file(COPY ${PROGRAMS} ${DLLS} ${BUILD}/data DESTINATION ${stage})

# Notepad and every Windows editor read CRLF.
foreach(text README.txt)
  file(READ ${SOURCE}/windows/${text} content)
  string(REPLACE "@VERSION@" "${VERSION}" content "${content}")
  string(REPLACE "\n" "\r\n" content "${content}")
  file(WRITE ${stage}/${text} "${content}")
endforeach()

# The game's own, the libraries built in (their Debian copyright files and
# upstream licences), Debian's zlib and MinGW-w64 runtime linked in, and the
# font the glyph atlas was rendered from.
file(COPY ${SOURCE}/LICENSE DESTINATION ${stage}/licenses/murvello)
file(COPY ${DEPS}/share/licenses/ DESTINATION ${stage}/licenses)
foreach(package libz-mingw-w64-dev mingw-w64-common gcc-mingw-w64-base fonts-ipafont-gothic)
  file(COPY /usr/share/doc/${package}/copyright DESTINATION ${stage}/licenses/${package})
endforeach()

# Sorted members with fixed times, owners and modes: the same bytes from any build.
file(REMOVE ${BUILD}/${NAME}.zip)
execute_process(COMMAND python3 ${SOURCE}/scripts/pack-zip ${BUILD}/${NAME}.zip ${stage} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "cannot write ${BUILD}/${NAME}.zip")
endif()
