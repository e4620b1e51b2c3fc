// The glyph atlas that carries the desktop's text to the web build: a round
// trip keeps every glyph, and damaged atlases are refused whole.
#include <gtest/gtest.h>

#include <string>

#include "platform/glyph_atlas.h"

namespace {

using platform::DecodeGlyphAtlas;
using platform::EncodeGlyphAtlas;
using platform::Glyph;
using platform::GlyphAtlas;

GlyphAtlas SmallAtlas() {
  GlyphAtlas atlas{40, 36, {}};
  atlas.glyphs.emplace(U'A', Glyph{1, 30, 2, 3, 20, {0, 64, 128, 192, 255, 7}});
  atlas.glyphs.emplace(U'泥', Glyph{-2, 35, 1, 1, 40, {200}});
  atlas.glyphs.emplace(U' ', Glyph{0, 0, 0, 0, 20, {}});
  return atlas;
}

TEST(GlyphAtlasTest, RoundTripKeepsEveryGlyph) {
  const GlyphAtlas atlas = SmallAtlas();
  const auto decoded = DecodeGlyphAtlas(EncodeGlyphAtlas(atlas));
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(decoded->size, 40);
  EXPECT_EQ(decoded->ascent, 36);
  ASSERT_EQ(decoded->glyphs.size(), atlas.glyphs.size());
  for (const auto& [code, glyph] : atlas.glyphs) {
    const Glyph& got = decoded->glyphs.at(code);
    EXPECT_EQ(got.left, glyph.left);
    EXPECT_EQ(got.top, glyph.top);
    EXPECT_EQ(got.width, glyph.width);
    EXPECT_EQ(got.height, glyph.height);
    EXPECT_EQ(got.advance, glyph.advance);
    EXPECT_EQ(got.coverage, glyph.coverage);
  }
}

struct Damage {
  const char* name;
  std::size_t offset;  // byte changed, or the length cut to
  int value;           // the new byte, or -1 to cut
};

class DamagedAtlasTest : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedAtlasTest, IsRefused) {
  auto bytes = EncodeGlyphAtlas(SmallAtlas());
  const Damage damage = GetParam();
  if (damage.value < 0) {
    bytes.resize(damage.offset);
  } else {
    bytes.at(damage.offset) = static_cast<std::uint8_t>(damage.value);
  }
  EXPECT_FALSE(DecodeGlyphAtlas(bytes).has_value());
}

// Layout: magic 0..3, size 4..7, ascent 8..11, count 12..15, then the glyphs
// in code order (space first): code, left, top, width, height, advance.
INSTANTIATE_TEST_SUITE_P(Atlases, DamagedAtlasTest,
                         ::testing::Values(Damage{"Empty", 0, -1}, Damage{"WrongMagic", 3, '2'},
                                           Damage{"CutInHeader", 10, -1}, Damage{"ZeroSize", 4, 0},
                                           Damage{"CountTooHigh", 12, 4}, Damage{"HugeWidth", 16 + 12 + 3, 0x7F},
                                           Damage{"CutInCoverage", 16 + 24 + 24 + 3, -1},
                                           Damage{"CodeBeyondUnicode", 16 + 2, 0x20}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(GlyphAtlasTest, TrailingBytesAreRefused) {
  auto bytes = EncodeGlyphAtlas(SmallAtlas());
  bytes.push_back(0);
  EXPECT_FALSE(DecodeGlyphAtlas(bytes).has_value());
}

}  // namespace
