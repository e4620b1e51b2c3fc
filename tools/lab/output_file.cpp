#include "tools/lab/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "tools/lab/options.h"

namespace {

std::runtime_error CannotWrite(const std::string& path, const char* why) {
  return std::runtime_error("cannot write " + path + ": " + why);
}

}  // namespace

PendingFile::PendingFile(std::string path)
    : path_(std::move(path)), workPath_(path_ + ".unfinished-" + std::to_string(::getpid())) {
  struct stat target {};
  if (::stat(path_.c_str(), &target) == 0 && S_ISDIR(target.st_mode)) throw CannotWrite(path_, "it is a folder");
  const int fd = ::open(workPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) throw CannotWrite(path_, std::strerror(errno));
  ::close(fd);
}

PendingFile::~PendingFile() {
  if (!committed_) ::unlink(workPath_.c_str());
}

void PendingFile::Commit() {
  if (::rename(workPath_.c_str(), path_.c_str()) != 0) throw CannotWrite(path_, std::strerror(errno));
  committed_ = true;
}

void RequirePngName(std::string_view option, std::string_view path) {
  std::string ending(path.substr(path.size() - std::min<std::size_t>(path.size(), 4)));
  std::transform(ending.begin(), ending.end(), ending.begin(), [](unsigned char c) { return std::tolower(c); });
  if (ending != ".png") {
    throw UsageError(std::string(option) + ": '" + std::string(path) +
                     "' is not a .png name; the lab writes its pictures as PNG only");
  }
}
