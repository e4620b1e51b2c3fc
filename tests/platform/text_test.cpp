// Text in the default font: widths of the fixed pitch, formatting, UTF-8
// that cannot be trusted, and a machine without the font.
#include <cstdlib>
#include <fstream>
#include <string_view>

#include "platform/glyph_atlas.h"
#include "platform/utf8.h"
#include "shell/game_settings.h"
#include "tests/platform/fixtures.h"

namespace {

// Draws text into the headless frame, presents it and measures the lit pixels, since the drawing
// calls themselves report only success or failure. FindInk gives the box around the ink and
// SameRows compares two bands of rows, so a string can be checked against an equivalent one drawn
// lower down. Ink can only be read after PresentFrame. A second fixture restarts the library
// without fonts to check the silent fallback and the glyph atlas, and UTF-8 decoding is also
// tested on its own.
constexpr Color White = 0xFFFFFF;

// Starts inside out, so the first lit pixel sets all four sides through min and max. If nothing is
// lit, right stays -1, which the tests use as the sign of an empty band.
struct Ink {
  int left = ScreenWidth;
  int right = -1;  // exclusive
  int top = ScreenHeight;
  int bottom = -1;  // exclusive
};

// The box around every lit pixel of the presented frame within rows y1..y2.
Ink FindInk(int y1, int y2) {
  Ink ink;
  for (int y = y1; y < y2; ++y) {
    for (int x = 0; x < ScreenWidth; ++x) {
      if (ReadPixel(x, y) == 0) continue;
      ink.left = std::min(ink.left, x);
      ink.right = std::max(ink.right, x + 1);
      ink.top = std::min(ink.top, y);
      ink.bottom = std::max(ink.bottom, y + 1);
    }
  }
  return ink;
}

// Compares the full width of both bands. Two blank bands also count as the same, so a caller must
// check separately that something was drawn.
bool SameRows(int y1, int y2, int height) {
  for (int dy = 0; dy < height; ++dy) {
    for (int x = 0; x < ScreenWidth; ++x) {
      if (ReadPixel(x, y1 + dy) != ReadPixel(x, y2 + dy)) return false;
    }
  }
  return true;
}

class TextTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    // The expected widths in these tests rest on this size: 40 pixels for a full-width character,
    // 20 for a half-width one.
    SetTextSize(40);
    SetTextType(TextAntialiased);
  }
};

TEST_F(TextTest, FullWidthWordIsEightyPixelsWideBelowItsTopLeft) {
  PrintText(100, 100, "警察", White, 0);
  PresentFrame();
  const Ink ink = FindInk(0, ScreenHeight);
  EXPECT_GE(ink.left, 100);
  // Two characters of 40 pixels make 80; the tolerance leaves room for the blank margin inside the
  // last glyph.
  EXPECT_NEAR(ink.right - 100, 80, 6);
  EXPECT_GE(ink.top, 100);
  EXPECT_LE(ink.bottom, 100 + 42);
}

TEST_F(TextTest, HalfWidthDigitAdvancesTwentyPixels) {
  PrintText(100, 0, "1", White, 0);
  PrintText(120, 0, "1", White, 0);
  PrintText(100, 100, "11", White, 0);
  PrintText(100, 200, "1", White, 0);
  PresentFrame();
  // Two digits drawn separately 20 pixels apart must match the one string "11" pixel for pixel,
  // which proves the advance.
  EXPECT_TRUE(SameRows(0, 100, 50));
  const Ink one = FindInk(200, 250);
  const Ink two = FindInk(100, 150);
  ASSERT_NE(one.right, -1) << "no digit drawn";
  EXPECT_EQ(two.left, one.left);
  EXPECT_EQ(two.right, one.right + 20);
}

TEST_F(TextTest, FormattedTextPadsLikePrintf) {
  PrintTextFormatted(100, 0, White, "%3d", 7);
  PrintText(100, 100, "  7", White, 0);
  PrintTextFormatted(100, 200, White, "残り：%d人", 12);
  PrintText(100, 300, "残り：12人", White, 0);
  PresentFrame();
  EXPECT_TRUE(SameRows(0, 100, 50));
  EXPECT_TRUE(SameRows(200, 300, 50));
  // "%3d" pads 7 with two spaces of 20 pixels, so ink starts no earlier than 100 + 40.
  EXPECT_GE(FindInk(0, 50).left, 140);
  // Three full-width characters, two digits and one more full-width character: 120 + 40 + 40 = 200
  // pixels.
  EXPECT_NEAR(FindInk(200, 250).right - 100, 3 * 40 + 2 * 20 + 40, 6);
}

TEST_F(TextTest, TextIsClippedAndFadesWithTheBlendMode) {
  PrintText(620, 460, "警察", White, 0);
  PrintText(-30, -30, "警察", White, 0);
  // The largest and smallest int as a position, where adding any glyph width to x would overflow.
  PrintText(2147483647, -2147483647 - 1, "警察", White, 0);
  SetBlendMode(BlendAlpha, 128);
  PrintText(100, 100, "警", White, 0);
  SetBlendMode(BlendNone, 0);
  PresentFrame();
  int brightest = 0;
  for (int y = 100; y < 150; ++y) {
    for (int x = 100; x < 150; ++x) brightest = std::max(brightest, static_cast<int>(ReadPixel(x, y) & 0xFF));
  }
  // White at 128 of 255 over black gives 128 where a glyph pixel is fully covered.
  EXPECT_EQ(brightest, 128);
  EXPECT_NE(FindInk(440, 480).right, -1);
}

TEST_F(TextTest, MalformedUtf8IsDrawnSafely) {
  // Stray and cut-off bytes, an overlong form, a surrogate and a code above U+10FFFF; each still
  // counts as a successful draw.
  for (const char* text : {"\xff", "a\x80z", "\xe8\xad", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xe8"}) {
    EXPECT_EQ(PrintText(100, 100, text, White, 0), 0);
  }
  EXPECT_EQ(PrintText(100, 100, nullptr, White, 0), -1);
}

struct Utf8Case {
  std::string_view text;
  std::u32string_view codes;
};

// Each byte that cannot be part of a valid sequence becomes its own U+FFFD: the cut-off "\xe8\xad"
// gives two, the surrogate "\xed\xa0\x80" three.
TEST(Utf8Test, DecodesOrReplacesEachSequence) {
  const Utf8Case cases[] = {
      {"A", U"A"},
      {"\xe8\xad\xa6", U"\u8b66"},
      {"\xf0\x9f\x98\x80", U"\U0001F600"},
      {"a\x80z", {U"a\uFFFDz", 3}},
      {"\xe8\xad", {U"\uFFFD\uFFFD", 2}},
      {"\xc0\xaf", {U"\uFFFD\uFFFD", 2}},
      {"\xed\xa0\x80", {U"\uFFFD\uFFFD\uFFFD", 3}},
      {"\xf4\x90\x80\x80", {U"\uFFFD\uFFFD\uFFFD\uFFFD", 4}},
  };
  for (const Utf8Case& c : cases) {
    std::u32string decoded;
    // TakeCodePoint shortens rest by what it consumed, and that is what ends the loop.
    for (std::string_view rest = c.text; !rest.empty();) decoded.push_back(platform::TakeCodePoint(rest));
    EXPECT_EQ(decoded, c.codes) << c.text;
  }
}

// A fontconfig setup that knows no fonts at all. The library looks the font
// up from its start, so it starts again under this setup.
class NoFontTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    EndLibrary();
    const char* previous = std::getenv("FONTCONFIG_FILE");
    // Copied into a string because the setenv below may invalidate the pointer getenv returned. An
    // empty optional records that the variable was not set, so TearDown removes it instead of
    // setting it to "".
    previous_ = previous != nullptr ? std::optional<std::string>(previous) : std::nullopt;
    const std::string config = PathFor("fonts.conf");
    std::ofstream(config) << "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n";
    setenv("FONTCONFIG_FILE", config.c_str(), 1);
    ASSERT_EQ(StartHeadless(), 0);
  }
  void TearDown() override {
    if (previous_) {
      setenv("FONTCONFIG_FILE", previous_->c_str(), 1);
    } else {
      unsetenv("FONTCONFIG_FILE");
    }
    HeadlessTest::TearDown();
  }

 private:
  std::optional<std::string> previous_;
};

TEST_F(NoFontTest, TextDrawsNothingAndSaysSoOnce) {
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(PrintText(100, 100, "警察", White, 0), 0);
  EXPECT_EQ(PrintTextFormatted(100, 200, White, "%d", 5), 0);
  const std::string said = ::testing::internal::GetCapturedStderr();
  PresentFrame();
  EXPECT_EQ(FindInk(0, ScreenHeight).right, -1);
  EXPECT_NE(said.find("no usable font"), std::string::npos);
  // First and last match at the same place mean the message appears exactly once, although two
  // texts were drawn.
  EXPECT_EQ(said.find("no usable font"), said.rfind("no usable font"));
}

// The atlas the build renders for the page stands in for the missing font:
// its glyphs are drawn, a character it lacks only moves the pen.
TEST_F(NoFontTest, TextComesFromTheGlyphAtlasWhenOneIsGiven) {
  constexpr int Size = 40;
  constexpr int Side = 8;
  platform::GlyphAtlas atlas{Size, 30, {}};
  atlas.glyphs[U'警'] = {0, 20, Side, Side, Size, std::vector<std::uint8_t>(Side * Side, 255)};
  const std::string path = PathFor("glyphs.bin");
  const auto bytes = platform::EncodeGlyphAtlases(std::span(&atlas, 1));
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  GameSettings game = MurvelloSettings;
  // The settings hold only a pointer, so path has to stay alive while they are in use.
  game.glyphAtlas = path.c_str();
  SetGameSettings(game);
  SetTextSize(Size);
  EXPECT_EQ(PrintText(100, 100, "察警", White, 0), 0);
  PresentFrame();
  const Ink ink = FindInk(0, ScreenHeight);
  // The missing character moves the pen by half the text size, so the ink starts at 120.
  EXPECT_EQ(ink.left, 100 + Size / 2);  // after the blank of the missing 察
  EXPECT_EQ(ink.right - ink.left, Side);
}

}  // namespace
