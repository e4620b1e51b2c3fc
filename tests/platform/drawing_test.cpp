// The software rasteriser read back as pixels: boxes, blending, sprites.
#include <cmath>
#include <numbers>

#include "tests/platform/fixtures.h"

namespace {

constexpr Color Grey = 0x404040;
constexpr Color Red = 0xFF0000;
constexpr Color Green = 0x00C800;
constexpr std::uint32_t Opaque = 0xFF000000U;
constexpr std::uint32_t KeyMagenta = Opaque | 0xFF00FFU;

class DrawingTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    // Each test starts with bilinear filtering; those that need hard pixel edges switch to nearest
    // themselves.
    SetImageFilter(FilterBilinear);
  }

  static void FillScreen(Color color) { FillBox(0, 0, ScreenWidth, ScreenHeight, color, 1); }

  // Distinct opaque colours, so any misplaced pixel shows.
  static std::vector<std::uint32_t> Pattern(int width, int height) {
    std::vector<std::uint32_t> pixels;
    // Each pixel adds 5 to red, 3 to green and 1 to blue. In an 8 × 8 pattern red passes 255 at
    // pixel 48 (16 + 5 × 48 = 256); the carry falls into alpha bits that Opaque has already set,
    // so pixels stay opaque and distinct.
    for (int i = 0; i < width * height; ++i)
      pixels.push_back(Opaque | static_cast<std::uint32_t>(0x102030 + i * 0x050301));
    return pixels;
  }
};

TEST_F(DrawingTest, ClearTargetBlacksTheBackBuffer) {
  // Painted grey first, so the black read back can only come from ClearTarget.
  FillScreen(Grey);
  EXPECT_EQ(ClearTarget(), 0);
  EXPECT_EQ(PresentedPixel(320, 240), 0U);
}

TEST_F(DrawingTest, FilledBoxEndsAreExclusive) {
  // Covers columns 10 to 19 and rows 10 to 14; the checks take both extreme corners and a pixel
  // just outside on three sides.
  FillBox(10, 10, 20, 15, Red, 1);
  PresentFrame();
  EXPECT_EQ(ReadPixel(10, 10), Red);
  EXPECT_EQ(ReadPixel(19, 14), Red);
  EXPECT_EQ(ReadPixel(20, 14), 0U);
  EXPECT_EQ(ReadPixel(19, 15), 0U);
  EXPECT_EQ(ReadPixel(9, 10), 0U);
}

TEST_F(DrawingTest, UnfilledBoxIsAOnePixelOutline) {
  FillBox(10, 10, 20, 15, Red, 0);
  PresentFrame();
  // The four corners, then the middle of each side. The ends are exclusive here too, so the right
  // side lies at x = 19 and the bottom at y = 14.
  for (const auto& [x, y] : {std::pair{10, 10}, {19, 10}, {10, 14}, {19, 14}, {15, 10}, {15, 14}, {10, 12}, {19, 12}}) {
    EXPECT_EQ(ReadPixel(x, y), Red) << x << "," << y;
  }
  EXPECT_EQ(ReadPixel(15, 12), 0U);
  EXPECT_EQ(ReadPixel(20, 12), 0U);
}

TEST_F(DrawingTest, BoxesAreClippedToTheScreen) {
  FillBox(-50, -50, 5, 5, Red, 1);
  FillBox(630, 470, 100000, 100000, Red, 1);
  // The width, 4294967294, does not fit in an int, so the box has to be clipped before its size is
  // computed in that type.
  FillBox(-2147483647, 100, 2147483647, 101, Green, 1);
  // Both vertical sides lie off the screen, so only rows 300 and 309 may show. Clipping must not
  // pull the sides in to the border or fill the inside, which the last check finds still black.
  FillBox(-100, 300, 700, 310, Green, 0);
  PresentFrame();
  EXPECT_EQ(ReadPixel(0, 0), Red);
  EXPECT_EQ(ReadPixel(4, 4), Red);
  EXPECT_EQ(ReadPixel(639, 479), Red);
  EXPECT_EQ(ReadPixel(0, 100), Green);
  EXPECT_EQ(ReadPixel(639, 100), Green);
  EXPECT_EQ(ReadPixel(320, 300), Green);
  EXPECT_EQ(ReadPixel(320, 305), 0U);
}

// One blend parameter with the grey level it must leave; the parameter counts as if limited to 0
// to 255.
struct AlphaCase {
  int param;
  int expected;  // each channel of black drawn over grey 64
};

class BlendParamTest : public DrawingTest, public ::testing::WithParamInterface<AlphaCase> {};

TEST_P(BlendParamTest, BlackOverGreyFollowsTheClampedParameter) {
  FillScreen(Grey);
  SetBlendMode(BlendAlpha, GetParam().param);
  FillBox(0, 0, 10, 10, 0, 1);
  SetBlendMode(BlendNone, 0);
  const auto e = static_cast<Color>(GetParam().expected);
  EXPECT_EQ(PresentedPixel(5, 5), (e << 16) | (e << 8) | e);
}

// Black leaves 64 × (255 − param) / 255, rounded to nearest: 128 gives 31.9, so 32, and 64 gives
// 47.9, so 48. 300 acts as 255 and −5 as 0.
INSTANTIATE_TEST_SUITE_P(Params, BlendParamTest,
                         ::testing::Values(AlphaCase{128, 32}, AlphaCase{255, 0}, AlphaCase{300, 0}, AlphaCase{0, 64},
                                           AlphaCase{-5, 64}, AlphaCase{64, 48}),
                         [](const auto& test) {
                           // GoogleTest allows only letters, digits and underscores in these
                           // names, so −5 becomes Minus5.
                           const int param = test.param.param;
                           return (param < 0 ? "Minus" : "") + std::to_string(std::abs(param));
                         });

TEST_F(DrawingTest, BlendNoneIgnoresTheLastAlpha) {
  FillScreen(Grey);
  SetBlendMode(BlendAlpha, 10);
  // The 10 is passed again on purpose: with BlendNone the box must come out solid red, not as a
  // faint tint over the grey.
  SetBlendMode(BlendNone, 10);
  FillBox(0, 0, 10, 10, Red, 1);
  EXPECT_EQ(PresentedPixel(5, 5), Red);
}

TEST_F(DrawingTest, UprightSpriteIsCopiedPixelForPixel) {
  // One even and one odd size, because the centre is found by integer halving: 7 × 5 at (100, 100)
  // starts at (97, 98).
  for (const auto& [width, height] : {std::pair{8, 6}, {7, 5}}) {
    const auto pixels = Pattern(width, height);
    const int image = LoadPixels(width, height, pixels);
    ASSERT_GE(image, 0);
    // Without this the 8 × 6 sprite of the first round would still show at x = 96, where the
    // second round expects black.
    ClearTarget();
    // The bilinear filter is on here, yet a sprite at scale 1 and angle 0 must not be smoothed.
    DrawImageRotated(100, 100, 1.0, 0.0, image, 1, 0);
    DrawImage(300, 200, image, 1);
    PresentFrame();
    const int left = 100 - width / 2;
    const int top = 100 - height / 2;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const Color source = pixels[static_cast<std::size_t>(y * width + x)] & 0xFFFFFFU;
        ASSERT_EQ(ReadPixel(left + x, top + y), source) << width << "x" << height << " at " << x << "," << y;
        ASSERT_EQ(ReadPixel(300 + x, 200 + y), source);
      }
    }
    EXPECT_EQ(ReadPixel(left - 1, top), 0U);
    EXPECT_EQ(ReadPixel(left + width, top), 0U);
  }
}

TEST_F(DrawingTest, MirroredUprightSpriteIsFlippedExactly) {
  const auto pixels = Pattern(5, 3);
  const int image = LoadPixels(5, 3, pixels);
  DrawImageRotated(50, 50, 1.0, 0.0, image, 1, 1);
  PresentFrame();
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 5; ++x) {
      // Screen column x shows source column 4 − x, while rows keep their order. The corner is (48,
      // 49), from 50 − 5 / 2 and 50 − 3 / 2.
      EXPECT_EQ(ReadPixel(48 + x, 49 + y), pixels[static_cast<std::size_t>(y * 5 + 4 - x)] & 0xFFFFFFU);
    }
  }
}

TEST_F(DrawingTest, ColourKeyAndAlphaShowTheBackground) {
  std::vector<std::uint32_t> pixels(9, Opaque | Red);
  pixels[4] = KeyMagenta;         // centre: the key colour
  pixels[0] = 0x00123456;         // clear by alpha
  pixels[8] = 0x80000000U | Red;  // half transparent
  const int image = LoadPixels(3, 3, pixels);
  FillScreen(Grey);
  DrawImage(10, 10, image, 1);
  DrawImage(20, 10, image, 0);
  PresentFrame();
  EXPECT_EQ(ReadPixel(11, 11), Grey);
  EXPECT_EQ(ReadPixel(10, 10), Grey);
  // Alpha 128 of red over grey 64: red is 128 + 64 × 127 / 255 = 160 (A0), green and blue are 32
  // (20).
  EXPECT_EQ(ReadPixel(12, 12), 0xA02020U);
  EXPECT_EQ(ReadPixel(10, 11), Red);
  // Without transparency the image covers its rectangle, key and alpha ignored.
  EXPECT_EQ(ReadPixel(21, 11), 0xFF00FFU);
  EXPECT_EQ(ReadPixel(20, 10), 0x123456U);
  EXPECT_EQ(ReadPixel(22, 12), Red);
}

TEST_F(DrawingTest, ColourKeyIsTheOneCurrentAtLoadTime) {
  const std::vector<std::uint32_t> pixels{Opaque | Green, Opaque | Red};
  SetColorKey(0, 200, 0);
  const int image = LoadPixels(2, 1, pixels);
  // Changing the key after loading must neither bring the green pixel back nor hide the red one.
  SetColorKey(255, 0, 0);
  FillScreen(Grey);
  DrawImage(0, 0, image, 1);
  PresentFrame();
  EXPECT_EQ(ReadPixel(0, 0), Grey);
  EXPECT_EQ(ReadPixel(1, 0), Red);
}

TEST_F(DrawingTest, TurnedAndScaledSpritesHaveNoKeyFringe) {
  constexpr int Side = 16;
  std::vector<std::uint32_t> pixels(Side * Side, Opaque | Green);
  for (int y = 0; y < Side; ++y) {
    for (int x = 0; x < Side; ++x) {
      // A border of key colour three pixels wide around a 10 × 10 green square, so filtering at
      // the square's edge has key pixels to mix in.
      if (x < 3 || y < 3 || x >= Side - 3 || y >= Side - 3) pixels[static_cast<std::size_t>(y * Side + x)] = KeyMagenta;
    }
  }
  const int image = LoadPixels(Side, Side, pixels);
  FillScreen(Grey);
  DrawImageRotated(100, 100, 1.0, 0.7, image, 1, 0);
  DrawImageRotated(200, 100, 1.7, 0.0, image, 1, 0);
  DrawImageRotated(300, 100, 0.6, -2.1, image, 1, 1);
  PresentFrame();
  int tinted = 0;
  for (int y = 60; y < 140; ++y) {
    for (int x = 60; x < 340; ++x) {
      const Color c = ReadPixel(x, y);
      // Green and grey both have red and blue of at most 0x40, and so has any mix of them. A
      // higher value can only be magenta leaking from the key.
      if ((c >> 16) > 0x40 || (c & 0xFF) > 0x40) ++tinted;
    }
  }
  EXPECT_EQ(tinted, 0);
  EXPECT_EQ(ReadPixel(100, 100), Green);
}

TEST_F(DrawingTest, PositiveAngleTurnsClockwise) {
  std::vector<std::uint32_t> pixels(9, Opaque | Green);
  pixels[8] = Opaque | Red;  // the right end of a 9 × 1 bar
  const int image = LoadPixels(9, 1, pixels);
  SetImageFilter(FilterNearest);
  // The bar's centre is its pixel 4, so the red end lies 4 to the right. With y growing downwards,
  // a clockwise quarter turn takes it to (100, 104).
  DrawImageRotated(100, 100, 1.0, std::numbers::pi / 2, image, 1, 0);
  PresentFrame();
  EXPECT_EQ(ReadPixel(100, 104), Red);
  EXPECT_EQ(ReadPixel(100, 96), Green);
  EXPECT_EQ(ReadPixel(104, 100), 0U);
}

TEST_F(DrawingTest, NearestScalingRepeatsSourcePixels) {
  const auto pixels = Pattern(4, 4);
  const int image = LoadPixels(4, 4, pixels);
  SetImageFilter(FilterNearest);
  DrawImageRotated(100, 100, 2.0, 0.0, image, 1, 0);
  PresentFrame();
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      // Each source pixel fills a 2 × 2 block: screen offset (5, 2) shows source column 2, row 1.
      // The 8 × 8 result spans 96 to 103 both ways.
      ASSERT_EQ(ReadPixel(96 + x, 96 + y), pixels[static_cast<std::size_t>(y / 2 * 4 + x / 2)] & 0xFFFFFFU);
    }
  }
  EXPECT_EQ(ReadPixel(95, 100), 0U);
  EXPECT_EQ(ReadPixel(104, 100), 0U);
}

TEST_F(DrawingTest, SpritesAtTheBorderAreCutOff) {
  const auto pixels = Pattern(8, 8);
  const int image = LoadPixels(8, 8, pixels);
  // Extremes first: they must stay inside the buffer (the sanitizers watch).
  DrawImageRotated(-2147483647 - 1, 2147483647, 1.0, 0.0, image, 1, 0);
  DrawImage(2147483647, -2147483647 - 1, image, 1);
  DrawImageRotated(2, 477, 3.0, 0.9, image, 1, 0);
  // At this scale the size is far beyond the range of int; at the next one the inverse scale is.
  DrawImageRotated(100, 100, 1e300, 0.3, image, 1, 0);
  DrawImageRotated(100, 100, 1e-300, 0.3, image, 1, 0);
  // Wipes whatever the extreme draws left, so the checks below see only the three sprites that
  // follow.
  ClearTarget();
  DrawImageRotated(0, 0, 1.0, 0.0, image, 1, 0);
  DrawImageRotated(639, 479, 1.0, 0.0, image, 1, 0);
  DrawImage(636, -4, image, 1);
  PresentFrame();
  // The 8 × 8 sprite centred on (0, 0) starts at (−4, −4), so the screen's corner shows source
  // column 4, row 4.
  EXPECT_EQ(ReadPixel(0, 0), pixels[4 * 8 + 4] & 0xFFFFFFU);
  EXPECT_EQ(ReadPixel(639, 479), pixels[4 * 8 + 4] & 0xFFFFFFU);
  // DrawImage takes the top left corner, here (636, −4), so this pixel is source column 3, row 4.
  EXPECT_EQ(ReadPixel(639, 0), pixels[4 * 8 + 3] & 0xFFFFFFU);
}

TEST_F(DrawingTest, BlendAlphaFadesSprites) {
  const int image = LoadPixels(2, 2, std::vector<std::uint32_t>(4, Opaque | Red));
  SetBlendMode(BlendAlpha, 128);
  DrawImage(0, 0, image, 1);
  // Drawn with transparency off; the blend alpha must fade it all the same, to 255 × 128 / 255 =
  // 128 (0x80) over black.
  DrawImageRotated(50, 50, 1.0, 0.0, image, 0, 0);
  SetBlendMode(BlendNone, 0);
  PresentFrame();
  EXPECT_EQ(ReadPixel(0, 0), 0x800000U);
  EXPECT_EQ(ReadPixel(50, 50), 0x800000U);
}

TEST_F(DrawingTest, EveryOperationOnNoHandleDoesNothing) {
  FillScreen(Grey);
  const int image = LoadPixels(2, 2, std::vector<std::uint32_t>(4, Opaque | Red));
  // A negative handle, the one after the only image loaded here, and one far out of range. Image
  // and sound calls must each return −1 and leave the screen and the sound events untouched.
  for (const int handle : {-1, image + 1, 1 << 30}) {
    EXPECT_EQ(DrawImage(10, 10, handle, 1), -1);
    EXPECT_EQ(DrawImageRotated(10, 10, 1.0, 0.5, handle, 1, 0), -1);
    EXPECT_EQ(StartSound(handle, PlayBack, 1), -1);
    EXPECT_EQ(StopSound(handle), -1);
  }
  EXPECT_EQ(PresentedPixel(10, 10), Grey);
  EXPECT_TRUE(SoundEvents().empty());
  // A valid image this time: a scale that is not a number, an infinite angle and a negative scale
  // are refused with −1.
  EXPECT_EQ(DrawImageRotated(10, 10, NAN, 0.0, image, 1, 0), -1);
  EXPECT_EQ(DrawImageRotated(10, 10, 1.0, INFINITY, image, 1, 0), -1);
  EXPECT_EQ(DrawImageRotated(10, 10, -1.0, 0.0, image, 1, 0), -1);
}

}  // namespace
