// Where the game finds its data folder: the working directory first when it
// holds the whole catalogue (or is a build folder), then beside the program,
// then the installed share folder; a folder named "data" that holds none of
// the game's files does not count, and one passed over is said.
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

// All: the whole catalogue; One: one file of it, as a stray "data" folder
// holding a "title.png" of its own; Other: no file of the game's.
enum class DataFolder { None, All, One, Other };
enum class Found { Relative, BesideProgram, Installed };

struct Layout {
  const char* name;
  DataFolder inWorkingDirectory;
  bool workingDirectoryIsBuildFolder;
  DataFolder besideProgram;
  DataFolder installed;
  Found expected;
  bool workingDirectoryPassedOver;
};

using D = DataFolder;
const Layout Layouts[] = {
    {"WorkingDirectoryFirst", D::All, false, D::All, D::All, Found::Relative, false},
    {"StrayDataInWorkingDirectory", D::One, false, D::None, D::All, Found::Installed, true},
    {"StrayDataBesideBuildFolder", D::One, false, D::All, D::All, Found::BesideProgram, true},
    {"PartialDataInBuildFolder", D::One, true, D::None, D::All, Found::Relative, false},
    {"BuildFolderFromElsewhere", D::None, false, D::All, D::All, Found::BesideProgram, false},
    {"InstalledFromElsewhere", D::None, false, D::None, D::All, Found::Installed, false},
    {"PartialInstalledData", D::None, false, D::None, D::One, Found::Installed, false},
    {"UnrelatedDataInWorkingDirectory", D::Other, false, D::None, D::All, Found::Installed, false},
    {"UnrelatedDataBesideProgram", D::None, false, D::Other, D::All, Found::Installed, false},
    {"NoneAnywhere", D::None, false, D::Other, D::None, Found::Relative, false},
    {"OnlyStrayData", D::One, false, D::None, D::None, Found::Relative, false},
};

void PrintTo(const Layout& layout, std::ostream* out) { *out << layout.name; }

void Touch(const fs::path& file) {
  fs::create_directories(file.parent_path());
  std::ofstream{file};
}

// Makes root/data as the layout asks.
void MakeDataFolder(const fs::path& root, DataFolder kind) {
  if (kind == DataFolder::All) {
    for (const AssetEntry& entry : assetCatalogue) Touch(root / entry.file.path);
  }
  if (kind == DataFolder::One) Touch(root / "data" / "title.png");
  if (kind == DataFolder::Other) Touch(root / "data" / "notes.txt");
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
  fs::path installedRoot_ = prefix_ / INSTALL_DATA_ROOT;
  fs::path previous_;
};

TEST_P(FindDataRootTest, PicksTheFirstFolderHoldingGameFiles) {
  const Layout& layout = GetParam();
  MakeDataFolder(work_, layout.inWorkingDirectory);
  if (layout.workingDirectoryIsBuildFolder) Touch(work_ / "CMakeCache.txt");
  MakeDataFolder(bindir_, layout.besideProgram);
  MakeDataFolder(installedRoot_, layout.installed);

  const DataChoice choice = ChooseDataRoot(bindir_ / "murvello");
  const fs::path& found = choice.root;
  if (layout.workingDirectoryPassedOver) {
    ASSERT_EQ(choice.passedOver.size(), 1U);
    EXPECT_EQ(choice.passedOver[0].folder, work_ / "data");
    EXPECT_EQ(choice.passedOver[0].why, "it holds 1 of the game's 16 files");
  } else {
    EXPECT_TRUE(choice.passedOver.empty());
  }

  switch (layout.expected) {
    case Found::Relative: EXPECT_EQ(found, fs::path()); break;
    case Found::BesideProgram: EXPECT_EQ(found, bindir_); break;
    case Found::Installed: EXPECT_EQ(found, installedRoot_.lexically_normal()); break;
  }
}

std::string LayoutName(const ::testing::TestParamInfo<Layout>& layout) { return layout.param.name; }

INSTANTIATE_TEST_SUITE_P(Layouts, FindDataRootTest, ::testing::ValuesIn(Layouts), LayoutName);

}  // namespace
