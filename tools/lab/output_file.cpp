#include "tools/lab/output_file.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "tools/lab/options.h"

namespace {

namespace fs = std::filesystem;

// The lab's paths are UTF-8 on every system.
fs::path PathOf(const std::string& utf8) { return fs::path(reinterpret_cast<const char8_t*>(utf8.c_str())); }

std::runtime_error CannotWrite(const std::string& path, const char* why) {
  return std::runtime_error("cannot write " + path + ": " + why);
}

}  // namespace

PendingFile::PendingFile(std::string path)
    : path_(std::move(path)), workPath_(path_ + ".unfinished-" + std::to_string(::getpid())) {
  std::error_code error;
  if (fs::is_directory(PathOf(path_), error)) throw CannotWrite(path_, "it is a folder");
  std::FILE* file = std::fopen(workPath_.c_str(), "wb");
  if (file == nullptr) throw CannotWrite(path_, std::strerror(errno));
  std::fclose(file);
}

PendingFile::~PendingFile() {
  std::error_code error;
  if (!committed_) fs::remove(PathOf(workPath_), error);
}

void PendingFile::Commit() {
  // Replaces a file already there, on every system.
  std::error_code error;
  fs::rename(PathOf(workPath_), PathOf(path_), error);
  if (error) throw CannotWrite(path_, error.message().c_str());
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
