/*
 * Turns failed writes and folder creation into exceptions that carry the path and the system's
 * reason, and joins UTF-8 names through filesystem paths.
 */
#include "tools/lab/output_files.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/path_text.h"

namespace fs = std::filesystem;

std::runtime_error CannotWrite(const std::string& path) {
  // Copied first, since building the message may itself change errno. Zero leaves the reason off,
  // so callers clear errno before the call that may fail.
  const int error = errno;
  return std::runtime_error("cannot write " + path + (error != 0 ? std::string(": ") + std::strerror(error) : ""));
}

bool MakeOutFolder(const std::string& path) {
  const fs::path folder = platform::PathFromUtf8(path);
  std::error_code error;
  if (fs::is_directory(folder, error)) return false;
  if (fs::exists(folder, error)) throw std::runtime_error(path + " is a file, not a folder");
  fs::create_directories(folder, error);
  if (error) throw std::runtime_error("cannot make the folder " + path + ": " + error.message());
  return true;
}

std::string PathIn(std::string_view folder, std::string_view name) {
  return platform::Utf8FromPath(platform::PathFromUtf8(folder) / platform::PathFromUtf8(name));
}
