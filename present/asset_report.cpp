#include "present/asset_report.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "present/assets.h"
#include "present/data_folder.h"

namespace fs = std::filesystem;

namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

bool Failed(const AssetEntry& entry) { return *entry.handle == -1; }

// The file opens, yet its load failed: the decoder refused what it holds.
std::string Reason(const AssetEntry& entry) {
  errno = 0;
  const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(DataFilePath(entry.file.path), "rb"));
  if (!file) return errno == ENOENT ? "missing" : std::string("cannot be read: ") + std::strerror(errno);
  return entry.file.kind == AssetKind::Image ? "refused: not a PNG picture the game can read"
                                             : "refused: not an Ogg Vorbis or WAVE sound the game can decode";
}

bool AnyGameFileExists() {
  std::error_code error;
  for (const AssetEntry& entry : assetCatalogue) {
    if (fs::exists(DataFilePath(entry.file.path), error)) return true;
  }
  return false;
}

std::string Listed(const std::vector<fs::path>& folders) {
  std::string text;
  for (std::size_t i = 0; i < folders.size(); ++i) {
    if (i > 0) text += i + 1 == folders.size() ? " or " : ", ";
    text += folders[i].string();
  }
  return text;
}

fs::path FolderInUse() {
  std::error_code error;
  const fs::path& root = DataRoot();
  return (root.empty() ? fs::current_path(error) : root) / "data";
}

}  // namespace

int FailedAssetCount() {
  int failed = 0;
  for (const AssetEntry& entry : assetCatalogue) failed += Failed(entry) ? 1 : 0;
  return failed;
}

void ReportFailedAssets(std::FILE* out, const char* program) {
  const int failed = FailedAssetCount();
  if (failed == 0) return;
  if (AnyGameFileExists()) {
    std::fprintf(out, "%s: %d of the game's %d files did not load from %s; the game goes on without %s:\n", program,
                 failed, AssetCount, FolderInUse().string().c_str(), failed == 1 ? "it" : "them");
  } else {
    std::fprintf(out,
                 "%s: no data folder with the game's files in %s; the game goes on without its %d pictures "
                 "and sounds:\n",
                 program, Listed(SearchedDataFolders()).c_str(), AssetCount);
  }
  for (const AssetEntry& entry : assetCatalogue) {
    if (Failed(entry)) std::fprintf(out, "%s:   %s: %s\n", program, entry.file.path, Reason(entry).c_str());
  }
}
