// Headless keys, presented frames, the message pump and restarts.
#include <array>
#include <fstream>
#include <iterator>

#include "platform/png.h"
#include "tests/platform/fixtures.h"

namespace {

// Drives the library through its headless controls and checks what a program would see: keys,
// finished frames and the quit signal. Keys set by SetHeadlessKey reach the program through
// ReadKeyboard, drawing becomes visible to the readers at PresentFrame, and RequestQuit shows in
// PumpMessages. Several tests end and start the library again to check which state a restart
// clears.
class HeadlessControlTest : public HeadlessTest {};

TEST_F(HeadlessControlTest, ScriptedKeysShowInReadKeyboard) {
  std::array<unsigned char, 256> keys{};
  SetHeadlessKey(0x1C, true);
  SetHeadlessKey(0xC8, true);
  // Codes -1 and 256 lie just outside the table; the loop below looks at all 256 entries, so a
  // code that wrapped round to another key would show.
  SetHeadlessKey(-1, true);
  SetHeadlessKey(256, true);
  EXPECT_EQ(ReadKeyboard(keys.data()), 0);
  for (int code = 0; code < 256; ++code) {
    EXPECT_EQ(keys[static_cast<std::size_t>(code)], code == 0x1C || code == 0xC8 ? 1 : 0) << code;
  }
  SetHeadlessKey(0x1C, false);
  ReadKeyboard(keys.data());
  EXPECT_EQ(keys[0x1C], 0);
  EXPECT_EQ(keys[0xC8], 1);
}

// A tap shorter than a frame: down and up again between two reads.
TEST_F(HeadlessControlTest, KeyTappedBetweenReadsShowsDownInTheNextReadOnly) {
  std::array<unsigned char, 256> keys{};
  SetHeadlessKey(0x1C, true);
  SetHeadlessKey(0x1C, false);
  ReadKeyboard(keys.data());
  EXPECT_EQ(keys[0x1C], 1);
  // The first read used up the tap, so this one shows the key as it stands, released.
  ReadKeyboard(keys.data());
  EXPECT_EQ(keys[0x1C], 0);
}

TEST_F(HeadlessControlTest, RestartReleasesKeys) {
  SetHeadlessKey(0x1C, true);
  SetHeadlessKey(0x1D, true);
  // Leaves a tap no read has seen yet, beside a key still held; the restart must drop both.
  SetHeadlessKey(0x1D, false);
  EndLibrary();
  ASSERT_EQ(StartHeadless(), 0);
  std::array<unsigned char, 256> keys{};
  ReadKeyboard(keys.data());
  EXPECT_EQ(keys[0x1C], 0);
  EXPECT_EQ(keys[0x1D], 0) << "a tap before the restart";
}

TEST_F(HeadlessControlTest, PresentFrameCountsAndKeepsTheLastFrame) {
  EXPECT_EQ(PresentedFrames(), 0);
  FillBox(0, 0, 1, 1, 0x123456, 1);
  PresentFrame();
  // Drawn after the present, so neither PresentedFrame nor ReadPixel may show it yet.
  FillBox(0, 0, 1, 1, 0x654321, 1);
  EXPECT_EQ(PresentedFrames(), 1);
  EXPECT_EQ(PresentedFrame().size(), static_cast<std::size_t>(ScreenWidth * ScreenHeight));
  EXPECT_EQ(PresentedFrame()[0], 0x123456U);
  EXPECT_EQ(ReadPixel(0, 0), 0x123456U);
  EXPECT_EQ(ReadPixel(-1, 0), 0U);
  EXPECT_EQ(ReadPixel(0, ScreenHeight), 0U);
}

TEST_F(HeadlessControlTest, SavedFrameReadsBackAsTheSamePixels) {
  FillBox(10, 20, 200, 100, 0xFF8000, 1);
  FillBox(300, 300, 640, 480, 0x0080FF, 1);
  PresentFrame();
  const std::string path = PathFor("frame.png");
  ASSERT_TRUE(SavePresentedFrame(path.c_str()));
  std::ifstream file(path, std::ios::binary);
  // The extra parentheses round the first iterator keep this from being parsed as a function
  // declaration.
  const Bytes bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  const auto image = platform::DecodePng(bytes);
  ASSERT_TRUE(image.has_value());
  ASSERT_EQ(image->width, ScreenWidth);
  ASSERT_EQ(image->height, ScreenHeight);
  for (std::size_t i = 0; i < image->pixels.size(); ++i) {
    // Presented pixels carry no alpha, while decoded ones are opaque: 0xFF8000 comes back as
    // 0xFFFF8000.
    ASSERT_EQ(image->pixels[i], PresentedFrame()[i] | 0xFF000000U) << i;
  }
  EXPECT_FALSE(SavePresentedFrame(PathFor("no/such/dir/frame.png").c_str()));
}

TEST_F(HeadlessControlTest, PumpReportsTheEndOnceAndForEver) {
  EXPECT_EQ(PumpMessages(), 0);
  EXPECT_EQ(PumpMessages(), 0);
  RequestQuit();
  EXPECT_NE(PumpMessages(), 0);
  EXPECT_NE(PumpMessages(), 0);
  EndLibrary();
  EXPECT_NE(PumpMessages(), 0);
  // Only the new start clears the request; ending the library did not.
  ASSERT_EQ(StartHeadless(), 0);
  EXPECT_EQ(PumpMessages(), 0);
}

}  // namespace
