// PNG loading: every colour type comes out as the same pixels; damaged or
// oversized files are refused.
#include "platform/headless.h"
#include "platform/png.h"
#include "tests/platform/fixtures.h"

namespace {

using platform::DecodePng;

// Black, white and clear survive every storage kind unchanged.
const std::vector<std::uint32_t> Pixels{0xFF000000U, 0xFFFFFFFFU, 0x00000000U, 0xFFFFFFFFU, 0xFF000000U, 0x00000000U};

struct KindCase {
  PngKind kind;
  bool keepsAlpha;
  const char* name;
};

const KindCase Kinds[] = {
    {PngKind::Rgba, true, "Rgba"},  {PngKind::Rgb, false, "Rgb"},      {PngKind::Palette, true, "Palette"},
    {PngKind::Gray, false, "Gray"}, {PngKind::Rgba16, true, "Rgba16"},
};

class PngKindTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(PngKindTest, DecodesToRgba) {
  const auto image = DecodePng(EncodePng(GetParam().kind, 3, 2, Pixels));
  ASSERT_TRUE(image.has_value());
  ASSERT_EQ(image->width, 3);
  ASSERT_EQ(image->height, 2);
  for (std::size_t i = 0; i < Pixels.size(); ++i) {
    if (GetParam().keepsAlpha && Pixels[i] == 0) {
      // The colour of a fully clear pixel is not kept by every encoding.
      EXPECT_EQ(image->pixels[i] >> 24, 0U) << i;
    } else {
      const std::uint32_t expected = GetParam().keepsAlpha ? Pixels[i] : (Pixels[i] | 0xFF000000U);
      EXPECT_EQ(image->pixels[i], expected) << i;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, PngKindTest, ::testing::ValuesIn(Kinds),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(PngDecodingTest, RefusesImagesBeyondTheSizeLimit) {
  EXPECT_TRUE(DecodePng(EncodePng(PngKind::Rgb, 4096, 1, std::vector<std::uint32_t>(4096))).has_value());
  EXPECT_FALSE(DecodePng(EncodePng(PngKind::Rgb, 4097, 1, std::vector<std::uint32_t>(4097))).has_value());
  EXPECT_FALSE(DecodePng(EncodePng(PngKind::Rgb, 1, 4097, std::vector<std::uint32_t>(4097))).has_value());
}

TEST(PngDecodingTest, RefusesAHeaderClaimingAHugeImage) {
  Bytes png = EncodePng(PngKind::Rgb, 2, 2, std::vector<std::uint32_t>(4));
  // IHDR width at offset 16, big-endian: claim 100000 × 2 without fixing the CRC.
  png[16] = 0x00;
  png[17] = 0x01;
  png[18] = 0x86;
  png[19] = 0xA0;
  EXPECT_FALSE(DecodePng(png).has_value());
}

class ImageFileTest : public HeadlessTest {};

// Each kind loaded from its file and drawn over grey shows its black and
// white, and the grey through its clear pixels where the file keeps them.
TEST_F(ImageFileTest, EveryKindDrawsItsPixels) {
  constexpr Color Grey = 0x808080;
  for (const KindCase& c : Kinds) {
    const int image = LoadPixels(3, 2, Pixels, c.kind);
    ASSERT_GE(image, 0) << c.name;
    FillBox(0, 0, 8, 8, Grey, 1);
    ASSERT_EQ(DrawImage(0, 0, image, 1), 0) << c.name;
    PresentFrame();
    for (std::size_t i = 0; i < Pixels.size(); ++i) {
      const bool clear = Pixels[i] >> 24 == 0;
      const Color expected = clear ? (c.keepsAlpha ? Grey : 0x000000U) : (Pixels[i] & 0xFFFFFFU);
      EXPECT_EQ(ReadPixel(static_cast<int>(i % 3), static_cast<int>(i / 3)), expected) << c.name << " pixel " << i;
    }
  }
}

TEST_F(ImageFileTest, DamagedFilesGiveMinusOne) {
  const Bytes good = EncodePng(PngKind::Rgba, 3, 2, Pixels);
  const struct {
    const char* name;
    Bytes bytes;
  } cases[] = {
      {"empty", {}},
      {"signature only", Bytes(good.begin(), good.begin() + 8)},
      {"truncated", Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2))},
      {"no end", Bytes(good.begin(), good.end() - 12)},
      {"garbage", Bytes(200, 0x5A)},
      {"wave", EncodeWave({})},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LoadImageFile(WriteFile("bad.png", c.bytes).c_str(), 0), -1) << c.name;
  }
  EXPECT_EQ(LoadImageFile(PathFor("missing.png").c_str(), 0), -1);
  EXPECT_EQ(LoadImageFile(PathFor("").c_str(), 0), -1);
  EXPECT_EQ(LoadImageFile(nullptr, 0), -1);
}

TEST_F(ImageFileTest, HandlesEndWithTheLibrary) {
  const int image = LoadPixels(3, 2, Pixels);
  ASSERT_GE(image, 0);
  EndLibrary();
  EndLibrary();
  ASSERT_EQ(StartHeadless(), 0);
  EXPECT_EQ(DrawImage(0, 0, image, 1), -1);
  EXPECT_GE(LoadPixels(3, 2, Pixels), 0);
}

}  // namespace
