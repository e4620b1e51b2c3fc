# cmake -DSITE=<site> -DVERSION=<version> -DTEMPLATE=<service-worker.js.in> -P service_worker.cmake
# Writes SITE/service-worker.js listing every other file of the site, its
# cache named for the release and a digest of those files, so that any change
# to them makes a new cache.
file(GLOB_RECURSE files RELATIVE "${SITE}" "${SITE}/*")
list(REMOVE_ITEM files service-worker.js)
list(SORT files)
set(digests "")
set(listing "  './',")
foreach(file IN LISTS files)
  file(SHA256 "${SITE}/${file}" digest)
  string(APPEND digests "${file} ${digest}\n")
  string(APPEND listing "\n  '${file}',")
endforeach()
string(SHA256 site_digest "${digests}")
string(SUBSTRING "${site_digest}" 0 12 site_digest)
set(CACHE_NAME "murvello-${VERSION}-${site_digest}")
set(SITE_FILES "${listing}")
configure_file("${TEMPLATE}" "${SITE}/service-worker.js" @ONLY)
