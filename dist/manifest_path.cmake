# Where a build folder keeps the list of files one install put under one
# prefix (staging folder included), so that uninstalling a prefix removes
# exactly what that prefix received.
function(murvello_manifest_path out build prefix)
  get_filename_component(prefix "$ENV{DESTDIR}${prefix}" ABSOLUTE)
  string(REGEX REPLACE "(.)/+$" "\\1" prefix "${prefix}")
  string(MAKE_C_IDENTIFIER "${prefix}" name)
  # Two prefixes that read alike as identifiers (/a_b, /a/b) stay apart.
  string(MD5 digest "${prefix}")
  string(SUBSTRING "${digest}" 0 8 digest)
  set(${out} "${build}/install-manifests/${name}-${digest}.txt" PARENT_SCOPE)
  set(${out}_prefix "${prefix}" PARENT_SCOPE)
endfunction()
