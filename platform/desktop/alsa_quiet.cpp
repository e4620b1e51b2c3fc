#include "platform/desktop/driver_quiet.h"

#include <dlfcn.h>

#include <memory>

namespace platform {
namespace {

struct LibraryCloser {
  void operator()(void* library) const { dlclose(library); }
};
using LibraryHandle = std::unique_ptr<void, LibraryCloser>;

using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler handler);

void IgnoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

}  // namespace

// ALSA: where its library is present, its error messages go nowhere.
void QuietDriverErrors() {
  // SDL opens ALSA's library at run time too and gets this same loaded copy,
  // so the handler set here is the one its calls use. Kept open for the run.
  static const LibraryHandle alsa(dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL));
  if (!alsa) return;
  const auto set = reinterpret_cast<SetAlsaErrorHandler>(dlsym(alsa.get(), "snd_lib_error_set_handler"));
  if (set != nullptr) set(IgnoreAlsaError);
}

}  // namespace platform
