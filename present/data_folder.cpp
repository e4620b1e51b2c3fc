/*
 * Picks the root that the "data/..." paths are read under and turns catalogue paths into paths to
 * open. The candidate roots are tried in order, each judged by how many catalogue files it holds,
 * and DataRoot keeps the choice for the other functions. An empty root stands for the working
 * directory throughout. A file that cannot be examined counts as not there, without an exception.
 */
#include "present/data_folder.h"

#include <algorithm>
#include <system_error>

#include "platform/path_text.h"
#include "platform/program_file.h"
#include "present/assets.h"

namespace fs = std::filesystem;

namespace {

// The installed data root seen from the installed program's folder, worked
// out by the install rules (dist/CMakeLists.txt) from the install layout.
constexpr char InstalledRootFromProgram[] = MURVELLO_DATA_ROOT_FROM_BINDIR;
constexpr char BuildFolderMark[] = "CMakeCache.txt";

int GameFilesIn(const fs::path& root) {
  std::error_code error;
  return static_cast<int>(
      std::count_if(std::begin(assetCatalogue), std::end(assetCatalogue),
                    [&](const AssetEntry& entry) { return fs::is_regular_file(root / entry.file.path, error); }));
}

bool IsBuildFolder(const fs::path& root) {
  std::error_code error;
  return fs::is_regular_file(root / BuildFolderMark, error);
}

fs::path Absolute(const fs::path& root) {
  std::error_code error;
  // An empty root would give the relative path "data", so the current folder takes its place.
  return ((root.empty() ? fs::current_path(error) : root) / "data").lexically_normal();
}

}  // namespace

std::vector<fs::path> DataRootCandidates(const fs::path& program) {
  // Without an absolute program path there is no folder to derive the other two from.
  if (!program.is_absolute()) return {fs::path()};
  const fs::path programFolder = program.parent_path();
  return {fs::path(), programFolder, (programFolder / InstalledRootFromProgram).lexically_normal()};
}

DataChoice ChooseDataRoot(const fs::path& program) {
  DataChoice choice;
  const std::vector<fs::path> candidates = DataRootCandidates(program);
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    const fs::path& root = candidates[i];
    const int held = GameFilesIn(root);
    const bool workingDirectory = i == 0;
    // With 16 files in the catalogue, a working directory holding 3 is passed over unless it is a
    // build folder, while 3 are enough for either of the later candidates.
    if (held == AssetCount || (held > 0 && (!workingDirectory || IsBuildFolder(root)))) {
      choice.root = root;
      return choice;
    }
    if (held > 0) {
      choice.passedOver.push_back({Absolute(root), "it holds " + std::to_string(held) + " of the game's " +
                                                       std::to_string(AssetCount) + " files"});
    }
  }
  // None has the game's data: its files are looked for where they always were.
  choice.passedOver.clear();
  // The root is still empty here, which means the working directory, so no folder counts as passed
  // over.
  return choice;
}

std::vector<fs::path> SearchedDataFolders() {
  std::vector<fs::path> folders;
  for (const fs::path& root : DataRootCandidates(platform::ProgramFile())) {
    const fs::path folder = Absolute(root);
    // Started from its own folder, the program looks there only once.
    if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
  }
  return folders;
}

const DataChoice& DataRoot() {
  // Made on the first call and then kept, so files that appear later do not change the choice.
  static const DataChoice choice = ChooseDataRoot(platform::ProgramFile());
  return choice;
}

fs::path DataFolderInUse() { return Absolute(DataRoot().root); }

std::string DataFilePath(const char* cataloguePath) {
  const fs::path& root = DataRoot().root;
  return root.empty() ? std::string(cataloguePath) : platform::Utf8FromPath(root / cataloguePath);
}

void ReportDataFolder(std::FILE* out, const char* program) {
  for (const PassedOver& passed : DataRoot().passedOver) {
    std::fprintf(out, "%s: reading the game's files from %s, not from %s: %s\n", program,
                 platform::Utf8FromPath(DataFolderInUse()).c_str(), platform::Utf8FromPath(passed.folder).c_str(),
                 passed.why.c_str());
  }
}
