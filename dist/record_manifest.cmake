# Run last at install time: records every file this install put in place
# under its prefix (MURVELLO_BUILD_DIR set by the install rules).
include("${CMAKE_CURRENT_LIST_DIR}/manifest_path.cmake")
murvello_manifest_path(manifest "${MURVELLO_BUILD_DIR}" "${CMAKE_INSTALL_PREFIX}")
list(JOIN CMAKE_INSTALL_MANIFEST_FILES "\n" listed)
file(WRITE "${manifest}" "${listed}\n")
