/*
 * Turns the outcome of the asset loads into text for the player. A handle still at -1 marks a
 * failed entry, and assetFailures holds its reason under the same index. The count decides whether
 * there is anything to say, and the reasons decide which summary is built. Both images and sounds
 * must have been loaded before, as an entry not yet loaded counts as failed.
 */
#include "present/asset_report.h"

#include <filesystem>
#include <string>

#include "platform/path_text.h"
#include "present/assets.h"
#include "present/data_folder.h"

namespace fs = std::filesystem;

namespace {

constexpr char Missing[] = "missing";

bool Failed(int entry) { return *assetCatalogue[entry].handle == -1; }

// A loaded entry has an empty reason, which also differs from "missing", so one loaded file is
// enough for false.
bool NoneFound() {
  for (const std::string& failure : assetFailures) {
    if (failure != Missing) return false;
  }
  return true;
}

std::string Listed(const std::vector<fs::path>& folders) {
  std::string text;
  for (std::size_t i = 0; i < folders.size(); ++i) {
    // Three folders read "a, b or c", two read "a or b".
    if (i > 0) text += i + 1 == folders.size() ? " or " : ", ";
    text += platform::Utf8FromPath(folders[i]);
  }
  return text;
}

}  // namespace

int FailedAssetCount() {
  int failed = 0;
  for (int i = 0; i < AssetCount; ++i) failed += Failed(i) ? 1 : 0;
  return failed;
}

std::string FailedAssetSummary(WithoutFiles without) {
  const int failed = FailedAssetCount();
  if (failed == 0) return {};
  const bool goesOn = without == WithoutFiles::GameGoesOn;
  if (NoneFound()) {
    return "no data folder with the game's files in " + Listed(SearchedDataFolders()) +
           (goesOn ? "; the game goes on without its " + std::to_string(AssetCount) + " pictures and sounds" : "");
  }
  return std::to_string(failed) + " of the game's " + std::to_string(AssetCount) + " files did not load from " +
         platform::Utf8FromPath(DataFolderInUse()) +
         (goesOn ? (failed == 1 ? "; the game goes on without it" : "; the game goes on without them") : "");
}

void ReportFailedAssets(std::FILE* out, const char* program, WithoutFiles without) {
  const std::string summary = FailedAssetSummary(without);
  if (summary.empty()) return;
  std::fprintf(out, "%s: %s:\n", program, summary.c_str());
  for (int i = 0; i < AssetCount; ++i) {
    if (Failed(i)) {
      std::fprintf(out, "%s:   %s: %s\n", program, assetCatalogue[i].file.path, assetFailures[i].c_str());
    }
  }
}
