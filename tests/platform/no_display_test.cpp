// Windowed start-up with nothing to show a window on. This binary never
// calls UseHeadless.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/headless.h"

namespace {

// Starts the library in windowed mode with the display variables removed and checks that it
// refuses, with PlatformError naming the cause. The environment must be set before StartLibrary is
// called. After the refusal PumpMessages must report the end, and EndLibrary must still succeed.
struct DisplayCase {
  const char* videoDriver;  // nullptr: leave SDL to choose
  const char* reasonMentions;
};

class NoDisplayTest : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(NoDisplayTest, StartLibraryRefusesWithAReason) {
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  if (GetParam().videoDriver != nullptr) {
    setenv("SDL_VIDEODRIVER", GetParam().videoDriver, 1);
  } else {
    unsetenv("SDL_VIDEODRIVER");
  }
  EXPECT_EQ(StartLibrary(), -1);
  EXPECT_NE(std::string(PlatformError()).find(GetParam().reasonMentions), std::string::npos) << PlatformError();
  EXPECT_NE(PumpMessages(), 0);
  EXPECT_EQ(EndLibrary(), 0);
}

INSTANTIATE_TEST_SUITE_P(Drivers, NoDisplayTest,
                         ::testing::Values(DisplayCase{nullptr, "DISPLAY"}, DisplayCase{"dummy", "dummy"},
                                           DisplayCase{"offscreen", "offscreen"}),
                         [](const auto& test) {
                           // A std::string cannot be built from a null pointer, so the case
                           // without a driver gets a name of its own.
                           return std::string(test.param.videoDriver != nullptr ? test.param.videoDriver : "unset");
                         });

}  // namespace
