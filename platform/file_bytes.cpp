#include "platform/file_bytes.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <fstream>

namespace platform {
namespace {

LoadFailure SystemReason(int error) {
  if (error == ENOENT) return {"missing"};
  return {std::string("cannot be read: ") + std::strerror(error)};
}

}  // namespace

Loaded<std::vector<std::uint8_t>> ReadFileBytes(const char* path) {
  if (path == nullptr) return LoadFailure{"missing"};
  struct stat status {};
  if (stat(path, &status) != 0) return SystemReason(errno);
  if (S_ISDIR(status.st_mode)) return LoadFailure{"a folder, not a file"};
  if (!S_ISREG(status.st_mode)) return LoadFailure{"not a regular file"};
  if (static_cast<std::uint64_t>(status.st_size) > MaxFileBytes) return LoadFailure{"larger than 256 MB"};
  errno = 0;
  std::ifstream file(path, std::ios::binary);
  if (!file) return SystemReason(errno != 0 ? errno : EACCES);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(status.st_size));
  if (!file.read(reinterpret_cast<char*>(bytes.data()), status.st_size)) return SystemReason(errno != 0 ? errno : EIO);
  return bytes;
}

}  // namespace platform
