/*
 * Creates an empty work file in the constructor to prove that the target can be written, renames
 * it onto the target in Commit, and otherwise deletes it in the destructor. The committed_ flag
 * ties the last two together: it is set after a rename that succeeded, so a failed one still ends
 * in removal.
 */
#include "tools/lab/output_file.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "platform/path_text.h"
#include "tools/lab/options.h"

namespace {

namespace fs = std::filesystem;

using platform::PathFromUtf8;

std::runtime_error CannotWrite(const std::string& path, const char* why) {
  return std::runtime_error("cannot write " + path + ": " + why);
}

}  // namespace

PendingFile::PendingFile(std::string path)
    : path_(std::move(path)), workPath_(path_ + ".unfinished-" + std::to_string(::getpid())) {
  std::error_code error;
  // With an error code, a lookup that fails counts as no folder and leaves the open below to
  // report the reason.
  if (fs::is_directory(PathFromUtf8(path_), error)) throw CannotWrite(path_, "it is a folder");
  std::FILE* file = platform::OpenFile(workPath_.c_str(), "wb");
  if (file == nullptr) throw CannotWrite(path_, std::strerror(errno));
  std::fclose(file);
}

PendingFile::~PendingFile() {
  std::error_code error;
  if (!committed_) fs::remove(PathFromUtf8(workPath_), error);
}

void PendingFile::Commit() {
  // Replaces a file already there, on every system.
  std::error_code error;
  fs::rename(PathFromUtf8(workPath_), PathFromUtf8(path_), error);
  if (error) throw CannotWrite(path_, error.message().c_str());
  committed_ = true;
}

void RequirePngName(std::string_view option, std::string_view path) {
  // Takes four characters at most, as substr would throw on a start past the end: "a.PNG" gives
  // ".PNG", lowered and accepted.
  std::string ending(path.substr(path.size() - std::min<std::size_t>(path.size(), 4)));
  std::transform(ending.begin(), ending.end(), ending.begin(), [](unsigned char c) { return std::tolower(c); });
  if (ending != ".png") {
    throw UsageError(std::string(option) + ": '" + std::string(path) +
                     "' is not a .png name; the lab writes its pictures as PNG only");
  }
}
