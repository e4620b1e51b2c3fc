#include <windows.h>

#include <string>

#include "platform/program_file.h"

namespace platform {

std::filesystem::path ProgramFile() {
  // Paths may be longer than MAX_PATH: grow until the whole name fits.
  std::wstring name(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
    if (length == 0) return {};
    if (length < name.size()) {
      name.resize(length);
      return name;
    }
    name.resize(name.size() * 2);
  }
}

}  // namespace platform
