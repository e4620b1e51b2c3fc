// The platform's settings: each holds through StartLibrary and ends with
// EndLibrary, so no run inherits another's.
#include "platform/say.h"
#include "tests/platform/fixtures.h"

namespace {

// Checks that a setting changes what is drawn or printed, survives StartLibrary when made before
// it, and is gone after EndLibrary. Drawing and text settings are judged by whole presented
// frames: Scene draws one fixed picture, and the parameterised test compares its pixels before a
// change, after it, and across restarts. Headless mode and the message name are checked directly,
// the latter through captured stderr.
constexpr Color Grey = 0x404040;
constexpr Color Green = 0x00C800;
constexpr Color White = 0xFFFFFF;
constexpr std::uint32_t Opaque = 0xFF000000U;

class SettingsTest : public HeadlessTest {
 protected:
  // A frame that every drawing and text setting changes: a scaled sprite of
  // a key-coloured and a green pixel, a grey box, and a letter.
  std::vector<Color> Scene() const {
    // Loaded anew on each call, so the image passes through the settings in force at that moment.
    // Its second pixel is Green, 0x00C800, which is the 0, 200, 0 that the ColorKey case sets.
    const int image = LoadPixels(2, 1, {Opaque | 0xFF00FFU, Opaque | Green});
    ClearTarget();
    FillBox(0, 0, ScreenWidth, ScreenHeight, Grey, 1);
    DrawImageRotated(100, 100, 16.0, 0.0, image, 1, 0);
    PrintText(300, 100, "A", White, 0);
    PresentFrame();
    // Copied into a vector because callers compare it after later frames and after the library has
    // ended.
    return {PresentedFrame().begin(), PresentedFrame().end()};
  }
};

TEST_F(SettingsTest, HeadlessEndsWithTheLibrary) {
  EndLibrary();
  EXPECT_FALSE(IsHeadless());
  // Headless mode ended with the library, so it is asked for again ahead of the next start.
  UseHeadless();
  ASSERT_EQ(StartLibrary(), 0);
  EXPECT_TRUE(IsHeadless());
}

// The platform names no game: its messages carry the name the game gives,
// until EndLibrary.
TEST_F(SettingsTest, MessagesCarryTheGamesNameUntilTheEnd) {
  EndLibrary();
  UseHeadless();
  SetGameSettings({.messageName = "game",
                   .fontFace = nullptr,
                   .fontFallback = nullptr,
                   .glyphAtlas = nullptr,
                   .fontPackage = nullptr});
  ASSERT_EQ(StartLibrary(), 0);
  ::testing::internal::CaptureStderr();
  platform::Say("%d thing went wrong", 1);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "game: 1 thing went wrong\n");

  EndLibrary();
  UseHeadless();
  ASSERT_EQ(StartLibrary(), 0);
  ::testing::internal::CaptureStderr();
  platform::Say("bare");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "bare\n");
}

struct SettingCase {
  const char* name;
  void (*change)();
};
// GoogleTest picks this overload to print the parameter; without it a failure would show the
// struct's raw bytes.
void PrintTo(const SettingCase& setting, std::ostream* out) { *out << setting.name; }

class EachSettingTest : public SettingsTest, public ::testing::WithParamInterface<SettingCase> {};

TEST_P(EachSettingTest, MadeBeforeStartHoldsAndEndPutsBackTheDefault) {
  const std::vector<Color> defaults = Scene();
  GetParam().change();
  const std::vector<Color> changed = Scene();
  // Without this check a setting that leaves the scene unchanged would pass both comparisons
  // below.
  ASSERT_FALSE(changed == defaults) << "the scene does not show this setting";

  EndLibrary();
  ASSERT_EQ(StartHeadless(), 0);
  EXPECT_TRUE(Scene() == defaults) << "the setting outlived EndLibrary";

  // Here the change falls between EndLibrary and the next start, while no library is running.
  EndLibrary();
  GetParam().change();
  ASSERT_EQ(StartHeadless(), 0);
  EXPECT_TRUE(Scene() == changed) << "StartLibrary dropped the setting made before it";
}

INSTANTIATE_TEST_SUITE_P(Settings, EachSettingTest,
                         ::testing::Values(SettingCase{"ImageFilter", [] { SetImageFilter(FilterBilinear); }},
                                           SettingCase{"ColorKey", [] { SetColorKey(0, 200, 0); }},
                                           SettingCase{"TextSize", [] { SetTextSize(40); }},
                                           SettingCase{"BlendMode", [] { SetBlendMode(BlendAlpha, 128); }}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
