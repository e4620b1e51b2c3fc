// The glyph atlases that carry the desktop's text to the builds without a
// font library: a round trip keeps every glyph of every size, and damaged
// files are refused whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/glyph_atlas.h"

namespace {

using platform::DecodeGlyphAtlases;
using platform::EncodeGlyphAtlases;
using platform::Glyph;
using platform::GlyphAtlas;

GlyphAtlas SmallAtlas(int size = 40) {
  GlyphAtlas atlas{size, 36, {}};
  atlas.glyphs.emplace(U'A', Glyph{1, 30, 2, 3, 20, {0, 64, 128, 192, 255, 7}});
  atlas.glyphs.emplace(U'泥', Glyph{-2, 35, 1, 1, 40, {200}});
  atlas.glyphs.emplace(U' ', Glyph{0, 0, 0, 0, 20, {}});
  return atlas;
}

std::vector<std::uint8_t> OneAtlas() { return EncodeGlyphAtlases(std::vector{SmallAtlas()}); }

TEST(GlyphAtlasTest, RoundTripKeepsEveryGlyphOfEverySize) {
  const std::vector atlases{SmallAtlas(12), SmallAtlas(40)};
  const auto decoded = DecodeGlyphAtlases(EncodeGlyphAtlases(atlases));
  ASSERT_TRUE(decoded.has_value());
  ASSERT_EQ(decoded->size(), atlases.size());
  for (std::size_t i = 0; i < atlases.size(); ++i) {
    const GlyphAtlas& atlas = atlases[i];
    const GlyphAtlas& got = (*decoded)[i];
    EXPECT_EQ(got.size, atlas.size);
    EXPECT_EQ(got.ascent, 36);
    ASSERT_EQ(got.glyphs.size(), atlas.glyphs.size());
    for (const auto& [code, glyph] : atlas.glyphs) {
      const Glyph& gotGlyph = got.glyphs.at(code);
      EXPECT_EQ(gotGlyph.left, glyph.left);
      EXPECT_EQ(gotGlyph.top, glyph.top);
      EXPECT_EQ(gotGlyph.width, glyph.width);
      EXPECT_EQ(gotGlyph.height, glyph.height);
      EXPECT_EQ(gotGlyph.advance, glyph.advance);
      EXPECT_EQ(gotGlyph.coverage, glyph.coverage);
    }
  }
}

struct Damage {
  const char* name;
  std::size_t offset;  // byte changed, or the length cut to
  int value;           // the new byte, or -1 to cut
};

class DamagedAtlasTest : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedAtlasTest, IsRefused) {
  auto bytes = OneAtlas();
  const Damage damage = GetParam();
  if (damage.value < 0) {
    bytes.resize(damage.offset);
  } else {
    bytes.at(damage.offset) = static_cast<std::uint8_t>(damage.value);
  }
  EXPECT_FALSE(DecodeGlyphAtlases(bytes).has_value());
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

// A byte after the last atlas starts one that is cut short.
TEST(GlyphAtlasTest, TrailingBytesAreRefused) {
  auto bytes = OneAtlas();
  bytes.push_back('M');
  EXPECT_FALSE(DecodeGlyphAtlases(bytes).has_value());
}

}  // namespace
