// An output written whole or not at all: checked before any work starts,
// written under a name of its own beside the target and renamed onto it when
// complete, so an interrupted run leaves no half-written file in its place.
#pragma once

#include <string>
#include <string_view>

class PendingFile {
 public:
  // Throws std::runtime_error "cannot write PATH: why" at once when the
  // target's folder takes no new file or the target is a folder.
  explicit PendingFile(std::string path);
  // Removes the unfinished file when Commit was never reached.
  ~PendingFile();
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;

  const std::string& Path() const { return path_; }
  // Where to write the content.
  const std::string& WorkPath() const { return workPath_; }
  // The content is in WorkPath: it becomes Path.
  void Commit();

 private:
  std::string path_;
  std::string workPath_;
  bool committed_ = false;
};

// Refuses (UsageError) an --out that does not name a PNG file, the only
// kind of picture the lab writes.
void RequirePngName(std::string_view option, std::string_view path);
