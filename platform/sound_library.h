// The calls of libsndfile and libsoxr the sound decoding makes, as a table:
// each build chooses in CMake whether they are linked (sound_library_linked.cpp)
// or opened once the title shows (desktop/sound_libraries.cpp).
#pragma once

#include <sndfile.h>
#include <soxr.h>

#include <memory>

namespace platform {

struct SndfileCalls {
  decltype(&sf_open_virtual) openVirtual;
  decltype(&sf_close) close;
  decltype(&sf_readf_float) readfFloat;
  decltype(&sf_command) command;
};

struct SoxrCalls {
  decltype(&soxr_create) create;
  decltype(&soxr_process) process;
  decltype(&soxr_delete) destroy;
  decltype(&soxr_io_spec) ioSpec;
  decltype(&soxr_quality_spec) qualitySpec;
  decltype(&soxr_runtime_spec) runtimeSpec;
};

// The library's calls, valid while the pointer (or a copy) is held; null
// when the library cannot be had, which has then been said on stderr once.
// The first call may open the library; safe from any thread.
std::shared_ptr<const SndfileCalls> SndfileLibrary();
std::shared_ptr<const SoxrCalls> SoxrLibrary();

// Why a sound is refused when a library it needs cannot be had.
constexpr const char* NoSndfile = "no sound library to read it (libsndfile did not load)";
constexpr const char* NoSoxr = "at a rate the game cannot convert without libsoxr, which did not load";

}  // namespace platform
