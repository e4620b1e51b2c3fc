// Every kind of file the game loads, with every fault a file can have: the
// start-up report names the one file at fault and the one cause its loader
// gave, and the lab's data check gives the same cause for the same file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/png.h"
#include "platform/sound_file.h"
#include "present/asset_report.h"
#include "present/assets.h"
#include "tests/shell/game_driver.h"
#include "tests/tools/run_lab.h"

namespace {

namespace fs = std::filesystem;

// Each value is a recipe that Spoil carries out on a good copy of a game file.
enum class Fault { Missing, Folder, TooLarge, Text, Truncated, HeaderOnly, TooWide, LowRate, OtherKind };

struct FaultyFile {
  int entry;  // catalogue index: 0..7 pictures, 8..15 sounds
  Fault fault;
  std::string reason;  // what the report says of it, whole or (ending in "(") its start
};

// Rows must stay in ascending order of entry, one for each entry: the test matches row i with line
// i + 1 of the report. Entry 7 has no row and stays whole, so 15 of the 16 files fail.
const FaultyFile FaultyFiles[] = {
    {0, Fault::Missing, "missing"},
    {1, Fault::Folder, "a folder, not a file"},
    {2, Fault::TooLarge, "larger than 256 MB"},
    {3, Fault::Text, platform::NotPng},
    {4, Fault::Truncated, std::string(platform::DamagedPng) + " ("},
    {5, Fault::TooWide, platform::TooLargePicture},
    {6, Fault::OtherKind, platform::NotPng},
    {8, Fault::Missing, "missing"},
    {9, Fault::Folder, "a folder, not a file"},
    {10, Fault::TooLarge, "larger than 256 MB"},
    {11, Fault::Text, platform::NotASound},
    {12, Fault::HeaderOnly, "a damaged Ogg file"},
    {13, Fault::HeaderOnly, "a damaged WAVE file"},
    {14, Fault::LowRate, "a sample rate outside 1,000 to 384,000 Hz"},
    {15, Fault::OtherKind, platform::NotASound},
};

void Write(const fs::path& file, const std::vector<char>& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A file that cannot be opened gives an empty vector, not an error.
std::vector<char> Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Damages one file in place. A failed ASSERT in here returns from Spoil alone, so SetUp still goes
// on to the next row.
void Spoil(const fs::path& data, const FaultyFile& c) {
  // Catalogue paths already begin with the data folder, hence the step up to its parent.
  const fs::path file = data.parent_path() / assetCatalogue[c.entry].file.path;
  const bool picture = assetCatalogue[c.entry].file.kind == AssetKind::Image;
  std::vector<char> bytes = Read(file);
  switch (c.fault) {
    case Fault::Missing: fs::remove(file); break;
    case Fault::Folder:
      fs::remove(file);
      fs::create_directory(file);
      break;
    // One byte over the limit: 268,435,457.
    case Fault::TooLarge: fs::resize_file(file, (256U << 20) + 1); break;  // sparse: costs no disk
    case Fault::Text: Write(file, {'h', 'e', 'l', 'l', 'o', '\n'}); break;
    case Fault::Truncated: fs::resize_file(file, fs::file_size(file) / 2); break;
    case Fault::HeaderOnly:
      // Enough to recognise the container but not to read it: for a WAVE file, 16 bytes end right
      // after the "fmt " tag.
      bytes.resize(16);
      Write(file, bytes);
      break;
    case Fault::TooWide: {
      // One row of 4,097 pixels is a small picture in all, so it is the width that must be
      // refused.
      const std::vector<Color> pixels(4097);
      ASSERT_TRUE(platform::SavePng(file.c_str(), pixels, 4097, 1));
      break;
    }
    case Fault::LowRate:
      // The game's own WAVE: a plain 44-byte header, rate at 24, bytes per second at 28.
      ASSERT_EQ(std::memcmp(bytes.data() + 12, "fmt ", 4), 0);
      // Clears the rate and the bytes per second together, 24 to 31. Setting byte 25, the second
      // lowest of the rate, then gives 1 x 256.
      std::memset(bytes.data() + 24, 0, 8);
      bytes[25] = 1;  // 256 Hz
      Write(file, bytes);
      break;
    case Fault::OtherKind:
      // The target still exists, so the copy would throw without overwrite_existing. Entry 15 is
      // spoiled first of all, so the picture it takes is untouched.
      fs::copy_file(data / (picture ? "pi.wav" : "D.png"), file, fs::copy_options::overwrite_existing);
      break;
  }
}

// A reason ending in "(" stands for a message with details after it, which the test leaves open;
// other reasons must match in full.
bool Says(const std::string& said, const std::string& reason) {
  return reason.ends_with("(") ? said.starts_with(reason) : said == reason;
}

class LoadFailureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("murvello-load-failures-" + std::to_string(getpid()));
    // A folder left by an earlier process with the same number would make the copy below fail on
    // files that already exist.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    fs::copy(fs::path(MURVELLO_BUILD_DIR) / "data", folder_ / "data");
    // Spoiled in reverse, so that the copies OtherKind takes are still whole.
    for (auto c = std::rbegin(FaultyFiles); c != std::rend(FaultyFiles); ++c) Spoil(folder_ / "data", *c);
    previous_ = fs::current_path();
    // The catalogue's paths are relative, so the game loads the spoiled copies only if it starts
    // from here.
    fs::current_path(folder_);
  }
  void TearDown() override {
    // Leaves the folder before deleting it, so the process does not end up in a directory that is
    // gone.
    fs::current_path(previous_);
    fs::remove_all(folder_);
  }

  fs::path folder_;
  fs::path previous_;
};

TEST_F(LoadFailureTest, EachFileSaysItsOneCause) {
  std::string report;
  {
    GameDriver game;
    char* text = nullptr;
    std::size_t size = 0;
    // The stream allocates the buffer itself. `text` and `size` are dependable only once it is
    // closed, and the buffer must be released with free.
    std::FILE* out = open_memstream(&text, &size);
    ReportFailedAssets(out, "murvello", WithoutFiles::GameGoesOn);
    std::fclose(out);
    report.assign(text, size);
    std::free(text);
  }
  const LabRun lab = RunLab({"data", (folder_ / "data").string()});
  EXPECT_EQ(lab.exitCode, 1);
  const std::vector<std::string> reportLines = Lines(report);
  const std::vector<std::string> labLines = Lines(lab.out);
  // One heading and 15 file lines. ASSERT, because the loop below indexes these lines without a
  // check.
  ASSERT_EQ(reportLines.size(), std::size(FaultyFiles) + 1) << report;
  EXPECT_EQ(reportLines[0], "murvello: " + std::to_string(std::size(FaultyFiles)) +
                                " of the game's 16 files did not load from " + (folder_ / "data").string() +
                                "; the game goes on without them:");
  for (std::size_t i = 0; i < std::size(FaultyFiles); ++i) {
    const FaultyFile& c = FaultyFiles[i];
    const char* path = assetCatalogue[c.entry].file.path;
    SCOPED_TRACE(path);
    EXPECT_EQ(*assetCatalogue[c.entry].handle, -1);
    const std::string prefix = std::string("murvello:   ") + path + ": ";
    ASSERT_TRUE(reportLines[i + 1].starts_with(prefix)) << reportLines[i + 1];
    EXPECT_TRUE(Says(reportLines[i + 1].substr(prefix.size()), c.reason)) << reportLines[i + 1];
    // The lab's line: the path, the kind, then the cause.
    const std::string& labLine = labLines.at(static_cast<std::size_t>(c.entry));
    // Finds the kind, then the two spaces after it; the cause starts right behind them. If the
    // kind is not there, the outer search begins at npos and gives npos, which the ASSERT catches.
    const std::size_t kindEnd =
        labLine.find("  ", labLine.find(assetCatalogue[c.entry].file.kind == AssetKind::Image ? " image" : " sound"));
    ASSERT_NE(kindEnd, std::string::npos) << labLine;
    EXPECT_TRUE(Says(labLine.substr(kindEnd + 2), c.reason)) << labLine;
  }
}

}  // namespace
