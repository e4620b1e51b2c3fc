#include "platform/desktop/shared_library.h"

#include <dlfcn.h>

namespace platform {

SharedLibrary::SharedLibrary(const char* soname) {
  // Local: its symbols stay out of the way of every other library's. Kept
  // mapped after dlclose: what it allocated for itself stays reachable and
  // its code stays named, for the leak checker at exit as for the library.
  handle_ = dlopen(soname, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  if (handle_ == nullptr) failure_ = dlerror();
}

SharedLibrary::~SharedLibrary() {
  if (handle_ != nullptr) dlclose(handle_);
}

void* SharedLibrary::Find(const char* name) {
  if (!failure_.empty()) return nullptr;
  dlerror();
  void* found = dlsym(handle_, name);
  if (found != nullptr) return found;
  const char* why = dlerror();
  failure_ = why != nullptr ? why : std::string(name) + " is null";
  return nullptr;
}

}  // namespace platform
