#include "tools/lab/output_files.h"

#include <cerrno>
#include <cstring>
#include <system_error>

namespace fs = std::filesystem;

std::runtime_error CannotWrite(const std::string& path) {
  const int error = errno;
  return std::runtime_error("cannot write " + path + (error != 0 ? std::string(": ") + std::strerror(error) : ""));
}

bool MakeOutFolder(const fs::path& folder) {
  std::error_code error;
  if (fs::is_directory(folder, error)) return false;
  if (fs::exists(folder, error)) throw std::runtime_error(folder.string() + " is a file, not a folder");
  fs::create_directories(folder, error);
  if (error) throw std::runtime_error("cannot make the folder " + folder.string() + ": " + error.message());
  return true;
}
