// The sound libraries linked into the program: always there.
#include "platform/sound_library.h"

namespace platform {
namespace {

constexpr SndfileCalls Sndfile{&sf_open_virtual, &sf_close, &sf_readf_float, &sf_command};
constexpr SoxrCalls Soxr{&soxr_create,  &soxr_process,      &soxr_delete,
                         &soxr_io_spec, &soxr_quality_spec, &soxr_runtime_spec};

}  // namespace

// Owned by nobody: the tables live as long as the program.
std::shared_ptr<const SndfileCalls> SndfileLibrary() { return {std::shared_ptr<void>(), &Sndfile}; }
std::shared_ptr<const SoxrCalls> SoxrLibrary() { return {std::shared_ptr<void>(), &Soxr}; }

}  // namespace platform
