// The sound libraries opened at the first sound rather than at exec: the
// title's first frame needs neither (the Linux desktop's choice in CMake).
#include "platform/desktop/shared_library.h"
#include "platform/sound_library.h"

namespace platform {
namespace {

constexpr LibraryUse Sndfile{"libsndfile.so.1", "libsndfile1", "the sounds stay silent"};
// Only a sound at another rate than the mix's needs it.
constexpr LibraryUse Soxr{"libsoxr.so.0", "libsoxr0", "sounds at other rates than 44,100 Hz stay silent"};

void BindSndfile(SharedLibrary& library, SndfileCalls& calls) {
  library.Bind(calls.openVirtual, "sf_open_virtual");
  library.Bind(calls.close, "sf_close");
  library.Bind(calls.readfFloat, "sf_readf_float");
  library.Bind(calls.command, "sf_command");
}

void BindSoxr(SharedLibrary& library, SoxrCalls& calls) {
  library.Bind(calls.create, "soxr_create");
  library.Bind(calls.process, "soxr_process");
  library.Bind(calls.destroy, "soxr_delete");
  library.Bind(calls.ioSpec, "soxr_io_spec");
  library.Bind(calls.qualitySpec, "soxr_quality_spec");
  library.Bind(calls.runtimeSpec, "soxr_runtime_spec");
}

}  // namespace

std::shared_ptr<const SndfileCalls> SndfileLibrary() { return OpenOnce(Sndfile, BindSndfile); }

std::shared_ptr<const SoxrCalls> SoxrLibrary() { return OpenOnce(Soxr, BindSoxr); }

}  // namespace platform
