/*
 * Finds the running executable through /proc, with an empty path when the link cannot be read.
 */
#include "platform/program_file.h"

#include <system_error>

namespace platform {

std::filesystem::path ProgramFile() {
  std::error_code error;
  std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : program;
}

}  // namespace platform
