// LeakSanitizer's list of leaks inside system libraries, not the game's,
// linked into the tests and the fuzz targets that feed them damaged files.
//
// libsndfile 1.2.0 leaks libvorbis's codec setup (about 6 KB) when an Ogg
// Vorbis file's second or third header is damaged: its reader gives up
// without vorbis_info_clear. A sound is loaded once, at start-up, so the game
// loses at most that much per broken file.
// The sanitizer's runtime calls the function by this reserved name.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
  return "leak:vorbis_info_init\n";
}
