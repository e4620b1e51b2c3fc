// LoadAssets on the generated data folder, through the game's own loaders.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "platform/backend.h"
#include "platform/file_bytes.h"
#include "platform/headless.h"
#include "platform/program_file.h"
#include "platform/sound_decode.h"
#include "platform/sound_file.h"
#include "platform/sprites.h"
#include "present/asset_files.h"
#include "present/asset_handles.h"
#include "present/assets.h"
#include "shell/game_settings.h"
#include "tests/present/asset_lookup.h"

namespace {

// Runs LoadAssets on the headless backend and checks what the handles then lead to. The fixture
// starts and ends the library around each test but leaves the LoadAssets call to the test, which
// can first change the text size or the working folder. The sound test needs no fixture: it reads
// and decodes the catalogue's files directly. The tables below pair the address of a handle with
// its limits, and EntryOf turns that address into a path for the messages.
class LoadAssetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UseHeadless();
    SetGameSettings(MurvelloSettings);
    ASSERT_EQ(StartLibrary(), 0);
    SetColorKey(ColorKey.red, ColorKey.green, ColorKey.blue);
  }
  void TearDown() override { EndLibrary(); }
};

// Limits are in pixels and inclusive; equal minimum and maximum demand an exact size, as for the
// title.
struct ImageSize {
  int* handle;
  int minWidth, maxWidth, minHeight, maxHeight;
};

// Sprites small enough for 50 + 50 agents on the field, countdown figures
// that fill much of the screen, a title that covers it exactly.
const ImageSize ImageSizes[] = {
    {&thiefImage, 20, 32, 20, 32},          {&caughtThiefImage, 20, 32, 16, 32},
    {&officerImage, 20, 32, 20, 32},        {&screenImages[0], 100, 400, 200, 300},
    {&screenImages[1], 100, 400, 200, 300}, {&screenImages[2], 60, 400, 200, 300},
    {&screenImages[3], 200, 480, 200, 300}, {&screenImages[4], 640, 640, 480, 480},
};

enum class Format { Vorbis, Wave };

// The format selects the four opening bytes the file must have, and the length limits are
// inclusive.
struct SoundLength {
  int* handle;
  Format format;
  double minSeconds, maxSeconds;
};

const SoundLength SoundLengths[] = {
    {&musicSound, Format::Vorbis, 30.0, 90.0},   {&crashSounds[0], Format::Vorbis, 0.2, 0.6},
    {&crashSounds[1], Format::Vorbis, 0.2, 0.6}, {&crashSounds[2], Format::Vorbis, 0.2, 0.6},
    {&crashSounds[3], Format::Vorbis, 0.2, 0.6}, {&cueSounds[0], Format::Wave, 0.1, 0.2},
    {&cueSounds[1], Format::Wave, 0.3, 0.5},     {&cueSounds[2], Format::Wave, 0.01, 0.02},
};

TEST_F(LoadAssetsTest, EveryCatalogueFileLoads) {
  LoadAssets();
  for (const AssetEntry& entry : assetCatalogue) EXPECT_NE(*entry.handle, -1) << entry.file.path;
}

TEST_F(LoadAssetsTest, ImagesHaveTheirSizes) {
  LoadAssets();
  for (const ImageSize& expected : ImageSizes) {
    const char* path = EntryOf(expected.handle).file.path;
    // The lookup above needs the handle's address, this one its value, which is set only once
    // LoadAssets has run.
    const platform::Sprite* sprite = platform::FindSprite(*expected.handle);
    ASSERT_NE(sprite, nullptr) << path;
    EXPECT_GE(sprite->width, expected.minWidth) << path;
    EXPECT_LE(sprite->width, expected.maxWidth) << path;
    EXPECT_GE(sprite->height, expected.minHeight) << path;
    EXPECT_LE(sprite->height, expected.maxHeight) << path;
  }
}

TEST(AssetSounds, DecodeWithTheirFormatAndLength) {
  for (const SoundLength& expected : SoundLengths) {
    const char* path = EntryOf(expected.handle).file.path;
    const auto bytes = platform::ReadFileBytes(path);
    // The size check keeps the four-byte comparison below inside the data, and stops the test if
    // the file could not be read.
    ASSERT_TRUE(bytes && bytes->size() >= 4) << path;
    EXPECT_EQ(std::memcmp(bytes->data(), expected.format == Format::Vorbis ? "OggS" : "RIFF", 4), 0) << path;
    EXPECT_EQ(platform::ProbeSound(*bytes).shape.rate, 44100) << path;
    const auto stereo = platform::DecodeForMixer(*bytes);
    ASSERT_TRUE(stereo) << path;
    // The decoded size counts samples of all channels together, so it is divided by the channels
    // and then by the rate. With two channels at 44100, 88200 samples would be 1 second.
    // Converting to double first keeps the fraction that the short cues depend on.
    const double seconds = double(stereo->size()) / platform::MixChannels / platform::MixRate;
    EXPECT_GE(seconds, expected.minSeconds) << path;
    EXPECT_LE(seconds, expected.maxSeconds) << path;
  }
}

TEST_F(LoadAssetsTest, SetsTheTextSize) {
  // Starts from a different size, so the advance of 40 below can only come from LoadAssets setting
  // its own.
  SetTextSize(12);
  LoadAssets();
  const platform::Glyph* fullWidth = platform::FindGlyph(U'警');
  ASSERT_NE(fullWidth, nullptr);
  EXPECT_EQ(fullWidth->advance, 40);
}

TEST_F(LoadAssetsTest, WithoutDataFolderEveryHandleIsNone) {
  // The Windows build puts its test programs beside the game's data, which
  // the game rightly finds there from any working folder.
  std::error_code error;
  // The overload with an error code reports a failed lookup as false instead of throwing.
  if (std::filesystem::exists(platform::ProgramFile().parent_path() / "data", error)) {
    GTEST_SKIP() << "this test program lies beside a data folder";
  }
  const std::filesystem::path here = std::filesystem::current_path();
  // The process number keeps test programs running at the same time out of each other's folder.
  const std::filesystem::path empty =
      std::filesystem::temp_directory_path() / ("murvello-no-data-" + std::to_string(getpid()));
  std::filesystem::create_directories(empty);
  std::filesystem::current_path(empty);
  LoadAssets();
  // The old working folder comes back before the removal, because some systems refuse to delete a
  // folder in use, and before the checks, so later tests find their relative paths again.
  std::filesystem::current_path(here);
  std::filesystem::remove_all(empty);
  for (const AssetEntry& entry : assetCatalogue) EXPECT_EQ(*entry.handle, -1) << entry.file.path;
}

}  // namespace
