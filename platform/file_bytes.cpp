/*
 * Turns a path into the file's whole contents or a short reason for refusing it. Status, kind and
 * size are checked in turn, and only a regular file within the limit is opened and read.
 */
#include "platform/file_bytes.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

#include "platform/path_text.h"

namespace platform {
namespace {

LoadFailure SystemReason(int error) {
  if (error == ENOENT) return {"missing"};
  return {std::string("cannot be read: ") + std::strerror(error)};
}

}  // namespace

Loaded<std::vector<std::uint8_t>> ReadFileBytes(const char* path) {
  if (path == nullptr) return LoadFailure{"missing"};
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path file = PathFromUtf8(path);
  const fs::file_status status = fs::status(file, error);
  if (error) return SystemReason(error.value());
  if (fs::is_directory(status)) return LoadFailure{"a folder, not a file"};
  if (!fs::is_regular_file(status)) return LoadFailure{"not a regular file"};
  const std::uintmax_t size = fs::file_size(file, error);
  if (error) return SystemReason(error.value());
  // Checked before the buffer is allocated; a file of exactly 268,435,456 bytes still passes.
  if (size > MaxFileBytes) return LoadFailure{"larger than 256 MB"};
  // A short read, as when the file shrank after its size was taken, need not set errno. Starting
  // from 0 keeps a stale value from being reported.
  errno = 0;
  const std::unique_ptr<std::FILE, decltype(&std::fclose)> stream(OpenFile(path, "rb"), &std::fclose);
  if (!stream) return SystemReason(errno != 0 ? errno : EACCES);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  if (std::fread(bytes.data(), 1, bytes.size(), stream.get()) != bytes.size()) {
    return SystemReason(errno != 0 ? errno : EIO);
  }
  return bytes;
}

}  // namespace platform
