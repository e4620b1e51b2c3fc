// The generator makes every catalogue file, the same bytes on every run.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "present/assets.h"

namespace fs = std::filesystem;

namespace {

std::vector<char> Contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class Generation : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("murvello-assetgen-" + std::to_string(getpid()));
    fs::remove_all(root_);
  }
  void TearDown() override { fs::remove_all(root_); }

  // Runs the generator into run/, with data/ and icons/ inside.
  fs::path Generate(const std::string& run) const {
    const fs::path out = root_ / run;
    const std::string command = std::string("\"") + ASSETGEN_PROGRAM + "\" \"" + ASSETGEN_SOURCES + "\" \"" +
                                (out / "data").string() + "\" \"" + (out / "icons").string() + "\"";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return out;
  }

  fs::path root_;
};

TEST_F(Generation, MakesEveryCatalogueFile) {
  const fs::path out = Generate("run");
  for (const AssetEntry& entry : assetCatalogue)
    EXPECT_TRUE(fs::is_regular_file(out / entry.file.path)) << entry.file.path;
}

TEST_F(Generation, IsByteIdenticalOnEveryRun) {
  const fs::path first = Generate("first");
  const fs::path second = Generate("second");
  int files = 0;
  for (const fs::directory_entry& file : fs::recursive_directory_iterator(first)) {
    if (!file.is_regular_file()) continue;
    ++files;
    const fs::path twin = second / fs::relative(file.path(), first);
    ASSERT_TRUE(fs::is_regular_file(twin)) << twin;
    EXPECT_TRUE(Contents(file.path()) == Contents(twin)) << fs::relative(file.path(), first) << " differs";
  }
  EXPECT_GE(files, AssetCount);
}

}  // namespace
