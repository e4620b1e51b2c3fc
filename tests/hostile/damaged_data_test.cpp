// The game started headless in a folder whose data is missing or damaged:
// what can be loaded is, the rest stays -1, and a whole chase still runs.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "present/assets.h"
#include "shell/game_state.h"
#include "sim/chase_state.h"
#include "sim/placement.h"
#include "tests/shell/game_driver.h"

namespace {

namespace fs = std::filesystem;

enum class Damage { NoFolder, Missing, Truncated };

struct DamagedData {
  const char* name;
  Damage damage;
  int entry;         // catalogue index of the damaged file
  bool loadsAnyway;  // a cut sound still holds audio up to the cut
};

void PrintTo(const DamagedData& c, std::ostream* out) { *out << c.name; }

// Long enough for the countdown, the music and every capture of 10 officers
// after 3 thieves, short of a chase that never ends.
constexpr int ChaseFrameLimit = 20000;
constexpr int TitleEntry = 7;
constexpr int MusicEntry = 8;
constexpr int ThiefEntry = 0;
constexpr int BeepEntry = 13;

class DamagedDataTest : public ::testing::TestWithParam<DamagedData> {
 protected:
  void SetUp() override {
    const DamagedData& c = GetParam();
    folder_ = fs::temp_directory_path() / ("murvello-damaged-" + std::to_string(getpid()));
    fs::create_directories(folder_);
    if (c.damage != Damage::NoFolder) {
      fs::copy(fs::path(MURVELLO_BUILD_DIR) / "data", folder_ / "data");
      const fs::path damaged = folder_ / assetCatalogue[c.entry].file.path;
      if (c.damage == Damage::Missing) fs::remove(damaged);
      if (c.damage == Damage::Truncated) fs::resize_file(damaged, fs::file_size(damaged) / 2);
    }
    previous_ = fs::current_path();
    fs::current_path(folder_);
    game_.emplace();
  }
  void TearDown() override {
    game_.reset();
    fs::current_path(previous_);
    fs::remove_all(folder_);
  }

  // From the title through the setup screen into a chase of 10 officers after 3 thieves.
  void StartChase() {
    chase.officerCount = 10;
    chase.thiefCount = 3;
    game_->Frame();
    game_->StartChase();
  }

  fs::path folder_;
  fs::path previous_;
  std::optional<GameDriver> game_;
};

TEST_P(DamagedDataTest, LoadsTheRestAndRunsAChase) {
  const DamagedData& c = GetParam();
  for (int i = 0; i < AssetCount; ++i) {
    const bool damaged = c.damage == Damage::NoFolder || i == c.entry;
    const int handle = *assetCatalogue[i].handle;
    if (!damaged || c.loadsAnyway) {
      EXPECT_GE(handle, 0) << assetCatalogue[i].file.path;
    } else {
      EXPECT_EQ(handle, -1) << assetCatalogue[i].file.path;
    }
  }
  StartChase();
  ASSERT_EQ(screen, Screen::Chase);
  const int frames = game_->FramesUntil([] { return screen == Screen::Title; }, ChaseFrameLimit);
  EXPECT_GT(frames, 0) << "the chase did not end";
  EXPECT_EQ(CountFreeThieves(chase), 0);
}

INSTANTIATE_TEST_SUITE_P(Folders, DamagedDataTest,
                         ::testing::Values(DamagedData{"NoDataFolder", Damage::NoFolder, -1, false},
                                           DamagedData{"TitleMissing", Damage::Missing, TitleEntry, false},
                                           DamagedData{"MusicMissing", Damage::Missing, MusicEntry, false},
                                           DamagedData{"ThiefImageTruncated", Damage::Truncated, ThiefEntry, false},
                                           DamagedData{"MusicTruncated", Damage::Truncated, MusicEntry, true},
                                           DamagedData{"BeepTruncated", Damage::Truncated, BeepEntry, true}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
