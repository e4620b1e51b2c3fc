#include "present/data_folder.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <system_error>

#include "platform/program_file.h"
#include "present/assets.h"

namespace fs = std::filesystem;

namespace {

// The installed data root seen from the installed program's folder, worked
// out by the install rules (dist/CMakeLists.txt) from the install layout.
constexpr char InstalledRootFromProgram[] = MURVELLO_DATA_ROOT_FROM_BINDIR;

// An unrelated "data" folder (say in the home folder a desktop menu starts
// the game in) must not hide the game's own.
bool HoldsGameData(const fs::path& root) {
  std::error_code error;
  for (const AssetEntry& entry : assetCatalogue) {
    if (fs::is_regular_file(root / entry.file.path, error)) return true;
  }
  return false;
}

}  // namespace

std::vector<fs::path> DataRootCandidates(const fs::path& program) {
  if (!program.is_absolute()) return {fs::path()};
  const fs::path programFolder = program.parent_path();
  return {fs::path(), programFolder, (programFolder / InstalledRootFromProgram).lexically_normal()};
}

fs::path FindDataRoot(const fs::path& program) {
  for (const fs::path& root : DataRootCandidates(program)) {
    if (HoldsGameData(root)) return root;
  }
  return {};
}

std::vector<fs::path> SearchedDataFolders() {
  std::vector<fs::path> folders;
  std::error_code error;
  for (const fs::path& root : DataRootCandidates(platform::ProgramFile())) {
    const fs::path folder = ((root.empty() ? fs::current_path(error) : root) / "data").lexically_normal();
    // Started from its own folder, the program looks there only once.
    if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
  }
  return folders;
}

const fs::path& DataRoot() {
  static const fs::path root = FindDataRoot(platform::ProgramFile());
  return root;
}

const char* DataFilePath(const char* cataloguePath) {
  const fs::path& root = DataRoot();
  static char joined[PATH_MAX];
  if (root.empty()) return cataloguePath;
  const int length = std::snprintf(joined, sizeof joined, "%s/%s", root.string().c_str(), cataloguePath);
  // A path the system could not open anyway: the load fails like a missing file.
  if (length < 0 || static_cast<std::size_t>(length) >= sizeof joined) return cataloguePath;
  return joined;
}
