#include "platform/desktop/shared_library.h"

#include <dlfcn.h>

namespace platform {

SharedLibrary::SharedLibrary(const char* soname) {
  // Local: its symbols stay out of the way of every other library's.
  handle_ = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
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
