// Preloading: a load that finds its file preloaded gives what it gives
// without, under the colour key in force at the load; a preload never taken
// ends with the library.
#include "tests/platform/fixtures.h"

namespace {

// Compares loads that follow a preload with plain loads of the same file, for images and sounds,
// good and bad. Images are compared by drawing them and reading the presented pixels, sounds by
// whether they start. The other tests check what a preload must not hold on to: the colour key set
// at the time, and the file's pixels once the library has ended.
constexpr std::uint32_t Magenta = 0xFFFF00FFU;
constexpr std::uint32_t Green = 0xFF00FF00U;
const std::vector<std::uint32_t> Pixels{Magenta, Green, 0xFF102030U};

class PreloadTest : public HeadlessTest {
 protected:
  // The image's first row as drawn with transparency onto black.
  static std::vector<Color> Drawn(int handle) {
    // Without clearing, pixels of the image drawn before would show through the transparent ones.
    ClearTarget();
    DrawImage(0, 0, handle, 1);
    std::vector<Color> row;
    row.reserve(Pixels.size());
    for (int x = 0; x < static_cast<int>(Pixels.size()); ++x) row.push_back(PresentedPixel(x, 0));
    return row;
  }
};

TEST_F(PreloadTest, LoadsGiveWhatTheyGiveWithout) {
  const Bytes png = EncodePng(PngKind::Rgba, 3, 1, Pixels);
  const struct {
    const char* name;
    bool image;
    Bytes bytes;  // empty: no file at all
  } cases[] = {
      {"image", true, png},
      {"cut image", true, Bytes(png.begin(), png.begin() + static_cast<std::ptrdiff_t>(png.size() / 2))},
      {"missing image", true, {}},
      {"sound", false, EncodeWave({})},
      {"long sound", false, EncodeWave({.bits = 8, .rate = 8000, .frames = 6 * 8000})},
      {"garbage sound", false, Bytes(300, 0x5A)},
      {"missing sound", false, {}},
  };
  for (const auto& c : cases) {
    const std::string path = c.bytes.empty() ? PathFor("missing") : WriteFile(c.name, c.bytes);
    const auto load = [&] { return c.image ? LoadImageFile(path.c_str(), 0) : LoadSoundFile(path.c_str(), 1, -1); };
    // Loaded before the preload, so this result cannot come from it.
    const int plain = load();
    // Preloading reports 0 even for a cut or missing file; the failure shows only at the load.
    ASSERT_EQ(c.image ? PreloadImageFile(path.c_str()) : PreloadSoundFile(path.c_str()), 0) << c.name;
    const int preloaded = load();
    // Two loads may give different handles, so only success or failure is compared.
    EXPECT_EQ(preloaded >= 0, plain >= 0) << c.name;
    if (plain < 0) continue;
    if (c.image) {
      EXPECT_EQ(Drawn(preloaded), Drawn(plain)) << c.name;
    } else {
      EXPECT_EQ(StartSound(preloaded, PlayBack, 1), 0) << c.name;
    }
  }
  EXPECT_EQ(PreloadImageFile(nullptr), -1);
  EXPECT_EQ(PreloadSoundFile(nullptr), -1);
}

TEST_F(PreloadTest, TheColourKeyIsTheOneInForceAtTheLoad) {
  const std::string path = WriteFile("keyed.png", EncodePng(PngKind::Rgba, 3, 1, Pixels));
  SetColorKey(0, 255, 0);
  PreloadImageFile(path.c_str());
  // The key is now magenta, so pixel 0 turns clear and shows the black behind it, while green
  // stays. A key applied at the preload would give the reverse.
  SetColorKey(255, 0, 255);
  const std::vector<Color> row = Drawn(LoadImageFile(path.c_str(), 0));
  EXPECT_EQ(row[0], PackColor(0, 0, 0));
  EXPECT_EQ(row[1], PackColor(0, 255, 0));
}

TEST_F(PreloadTest, APreloadNeverTakenEndsWithTheLibrary) {
  const std::string path = WriteFile("changing.png", EncodePng(PngKind::Rgba, 3, 1, Pixels));
  PreloadImageFile(path.c_str());
  EndLibrary();
  ASSERT_EQ(StartHeadless(), 0);
  const std::vector<std::uint32_t> grey(3, 0xFF808080U);
  // Same path, new content: a preload that outlived the library would still give the old first
  // pixel, not grey.
  WriteFile("changing.png", EncodePng(PngKind::Rgba, 3, 1, grey));
  EXPECT_EQ(Drawn(LoadImageFile(path.c_str(), 0))[0], PackColor(0x80, 0x80, 0x80));
}

}  // namespace
