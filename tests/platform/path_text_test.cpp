// Paths and UTF-8 text, both ways, and files named in Japanese read and
// written through them.
#include "platform/path_text.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/file_bytes.h"

namespace {

using platform::PathFromUtf8;
using platform::Utf8FromPath;

// Converts text to paths and back, then uses such names on real files through OpenFile and
// ReadFileBytes, which take UTF-8 text. The empty string and names beyond ASCII must survive the
// round trip unchanged.
TEST(PathTextTest, TextComesBackAsItWent) {
  for (const char* text : {"data/pi.wav", "ゲーム/データ/結果.csv", "日本語", "", "a b/c"}) {
    EXPECT_EQ(Utf8FromPath(PathFromUtf8(text)), text);
  }
  EXPECT_EQ(Utf8FromPath(PathFromUtf8("ゲーム") / PathFromUtf8("結果.csv")), "ゲーム/結果.csv");
  EXPECT_EQ(Utf8FromPath(PathFromUtf8("ゲーム/結果.csv").filename()), "結果.csv");
}

TEST(PathTextTest, AFileNamedInJapaneseIsWrittenAndRead) {
  // The process id keeps test runs going on at the same time out of each other's folder.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / PathFromUtf8("ゲーム-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string file = Utf8FromPath(folder / PathFromUtf8("結果.csv"));
  std::FILE* out = platform::OpenFile(file.c_str(), "wb");
  ASSERT_NE(out, nullptr) << file;
  std::fputs("1,2\n", out);
  std::fclose(out);
  const auto bytes = platform::ReadFileBytes(file.c_str());
  ASSERT_TRUE(bytes) << file << ": " << bytes.failure();
  EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "1,2\n");
  // A missing file and a folder must give different reasons, so a caller can tell them apart.
  EXPECT_EQ(platform::ReadFileBytes(Utf8FromPath(folder / PathFromUtf8("無.csv")).c_str()).failure(), "missing");
  EXPECT_EQ(platform::ReadFileBytes(Utf8FromPath(folder).c_str()).failure(), "a folder, not a file");
  std::filesystem::remove_all(folder);
}

}  // namespace
