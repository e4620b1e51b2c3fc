// Where the game finds its data folder: the working directory first, then
// beside the program, then the installed share folder; a folder named "data"
// that holds none of the game's files does not count.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "present/assets.h"
#include "present/data_folder.h"

namespace fs = std::filesystem;

namespace {

enum class DataFolder { None, GameFiles, OtherFiles };
enum class Found { Relative, BesideProgram, Installed };

struct Layout {
  const char* name;
  DataFolder inWorkingDirectory;
  DataFolder besideProgram;
  DataFolder installed;
  Found expected;
};

const Layout Layouts[] = {
    {"WorkingDirectoryFirst", DataFolder::GameFiles, DataFolder::GameFiles, DataFolder::GameFiles, Found::Relative},
    {"BuildFolderFromElsewhere", DataFolder::None, DataFolder::GameFiles, DataFolder::GameFiles, Found::BesideProgram},
    {"InstalledFromElsewhere", DataFolder::None, DataFolder::None, DataFolder::GameFiles, Found::Installed},
    {"UnrelatedDataInWorkingDirectory", DataFolder::OtherFiles, DataFolder::None, DataFolder::GameFiles,
     Found::Installed},
    {"UnrelatedDataBesideProgram", DataFolder::None, DataFolder::OtherFiles, DataFolder::GameFiles, Found::Installed},
    {"NoneAnywhere", DataFolder::None, DataFolder::OtherFiles, DataFolder::None, Found::Relative},
};

void PrintTo(const Layout& layout, std::ostream* out) { *out << layout.name; }

void Touch(const fs::path& file) {
  fs::create_directories(file.parent_path());
  std::ofstream{file};
}

// Makes root/data as the layout asks: with the catalogue's last file (any one
// counts), or with a file of someone else's.
void MakeDataFolder(const fs::path& root, DataFolder kind) {
  if (kind == DataFolder::GameFiles) Touch(root / assetCatalogue[AssetCount - 1].file.path);
  if (kind == DataFolder::OtherFiles) Touch(root / "data" / "notes.txt");
}

class FindDataRootTest : public ::testing::TestWithParam<Layout> {
 protected:
  void SetUp() override {
    fs::remove_all(root_);
    fs::create_directories(work_);
    previous_ = fs::current_path();
    fs::current_path(work_);
  }
  void TearDown() override {
    fs::current_path(previous_);
    fs::remove_all(root_);
  }

  const fs::path root_ = fs::temp_directory_path() / ("murvello-data-folder-" + std::to_string(getpid()));
  fs::path work_ = root_ / "work";
  fs::path prefix_ = root_ / "prefix";
  fs::path bindir_ = prefix_ / INSTALL_BINDIR;
  fs::path installedRoot_ = prefix_ / INSTALL_DATADIR / "murvello";
  fs::path previous_;
};

TEST_P(FindDataRootTest, PicksTheFirstFolderHoldingGameFiles) {
  const Layout& layout = GetParam();
  MakeDataFolder(work_, layout.inWorkingDirectory);
  MakeDataFolder(bindir_, layout.besideProgram);
  MakeDataFolder(installedRoot_, layout.installed);

  const fs::path found = FindDataRoot(bindir_ / "murvello");

  switch (layout.expected) {
    case Found::Relative: EXPECT_EQ(found, fs::path()); break;
    case Found::BesideProgram: EXPECT_EQ(found, bindir_); break;
    case Found::Installed: EXPECT_EQ(found, installedRoot_.lexically_normal()); break;
  }
}

std::string LayoutName(const ::testing::TestParamInfo<Layout>& layout) { return layout.param.name; }

INSTANTIATE_TEST_SUITE_P(Layouts, FindDataRootTest, ::testing::ValuesIn(Layouts), LayoutName);

}  // namespace
