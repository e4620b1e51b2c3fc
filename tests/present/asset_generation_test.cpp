// The generator makes every catalogue file as the game shows and plays it,
// the same bytes on every run.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "platform/png.h"
#include "platform/sound_decode.h"
#include "present/assets.h"

namespace fs = std::filesystem;

namespace {

// Runs the asset generator as a separate program into a temporary directory, then inspects the
// files it wrote. One test decodes each picture and probes each sound against a table of expected
// sizes, rates and lengths; the other generates twice and compares the two trees byte by byte.
// Each test works under its own root, which is emptied before and removed after.
std::vector<char> Contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class Generation : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's files.
    root_ = fs::temp_directory_path() / ("murvello-assetgen-" + std::to_string(getpid()));
    // Clears what a killed run with the same process id may have left behind.
    fs::remove_all(root_);
  }
  void TearDown() override { fs::remove_all(root_); }

  // Runs the generator into run/, with data/ and icons/ inside.
  fs::path Generate(const std::string& run) const {
    fs::path out = root_ / run;
    const std::string command = std::string("\"") + ASSETGEN_PROGRAM + "\" \"" + ASSETGEN_SOURCES + "\" \"" +
                                (out / "data").string() + "\" \"" + (out / "icons").string() + "\"";
    // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns a path.
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return out;
  }

  fs::path root_;
};

// What the game makes of each file: a picture's size, a sound's rate,
// channels and length (to a thousandth of a second).
struct Made {
  const char* file;
  int width;  // pictures
  int height;
  // Zero marks the row as a picture; the test chooses between DecodePng and ProbeSound by this
  // field alone.
  int rate;  // sounds
  int channels;
  double seconds;
};

constexpr Made MadeFiles[] = {
    {"data/D.png", 24, 32, 0, 0, 0},
    {"data/D2.png", 32, 20, 0, 0, 0},
    {"data/K.png", 24, 32, 0, 0, 0},
    {"data/3.png", 164, 261, 0, 0, 0},
    {"data/2.png", 165, 255, 0, 0, 0},
    {"data/1.png", 96, 249, 0, 0, 0},
    {"data/GO.png", 318, 261, 0, 0, 0},
    {"data/title.png", 640, 480, 0, 0, 0},
    {"data/noname2_Splendid_mavuto_n.ogg", 0, 0, 44100, 2, 54.857},
    {"data/bonecrush4.ogg", 0, 0, 44100, 1, 0.45},
    {"data/bonecrush5.ogg", 0, 0, 44100, 1, 0.50},
    {"data/hit_axe2.ogg", 0, 0, 44100, 1, 0.35},
    {"data/hit_axe3.ogg", 0, 0, 44100, 1, 0.55},
    {"data/pi.wav", 0, 0, 44100, 1, 0.15},
    {"data/pon.wav", 0, 0, 44100, 1, 0.40},
    {"data/pit.wav", 0, 0, 44100, 1, 0.015},
};

TEST_F(Generation, MakesEveryCatalogueFileAsTheGameShowsIt) {
  const fs::path out = Generate("run");
  // A file added to the catalogue fails here until it has a row in the table.
  ASSERT_EQ(std::size(MadeFiles), static_cast<std::size_t>(AssetCount));
  for (const Made& made : MadeFiles) {
    const std::vector<char> bytes = Contents(out / made.file);
    const std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    if (made.rate == 0) {
      const auto image = platform::DecodePng(data);
      ASSERT_TRUE(image) << made.file << ": " << image.failure();
      EXPECT_EQ(image->width, made.width) << made.file;
      EXPECT_EQ(image->height, made.height) << made.file;
      continue;
    }
    const platform::SoundProbe probe = platform::ProbeSound(data);
    // Stops at a refused sound, so the shape read below, including the division by its rate, comes
    // from an accepted one.
    ASSERT_EQ(probe.refusal, "") << made.file;
    EXPECT_EQ(probe.shape.rate, made.rate) << made.file;
    EXPECT_EQ(probe.shape.channels, made.channels) << made.file;
    // Half a millisecond is about 22 frames at 44,100 Hz, enough for lengths that the table rounds
    // to three decimals.
    EXPECT_NEAR(static_cast<double>(probe.shape.frames) / probe.shape.rate, made.seconds, 0.0005) << made.file;
  }
}

TEST_F(Generation, IsByteIdenticalOnEveryRun) {
  const fs::path first = Generate("first");
  const fs::path second = Generate("second");
  int files = 0;
  for (const fs::directory_entry& file : fs::recursive_directory_iterator(first)) {
    if (!file.is_regular_file()) continue;
    ++files;
    // The same relative path under the second run.
    const fs::path twin = second / fs::relative(file.path(), first);
    ASSERT_TRUE(fs::is_regular_file(twin)) << twin;
    EXPECT_TRUE(Contents(file.path()) == Contents(twin)) << fs::relative(file.path(), first) << " differs";
  }
  // Keeps the loop from passing on an empty or partly filled directory. It is a lower bound
  // because icons/ is walked as well as data/.
  EXPECT_GE(files, AssetCount);
}

}  // namespace
