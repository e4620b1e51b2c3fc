// Where the picture sits on a window or screen of any size, and at which
// display refresh rates presenting waits for the retrace.
#include <gtest/gtest.h>

#include "platform/desktop/letterbox.h"
#include "platform/desktop/vsync_rate.h"

namespace {

// Runs two tables through two functions of the platform: window sizes through Letterbox, compared
// field by field with the expected rectangle, and refresh rates through WaitsForRetrace. Neither
// test starts the library.
struct AreaCase {
  int width;
  int height;
  platform::PictureArea expected;
};

TEST(Letterbox, WholeMultiplesCentredElseScaledDownToFit) {
  // From 640x480 upwards the scale is the largest whole number that fits both sides, and the rest
  // is split evenly: 1920x1080 takes 2, so 1280x960 with 320 left and 60 above. Smaller windows
  // shrink to the tighter side; at 1x1 the height is cut off to 0.
  const AreaCase cases[] = {
      {640, 480, {0, 0, 640, 480}},       {1024, 768, {192, 144, 640, 480}},  {1280, 960, {0, 0, 1280, 960}},
      {1920, 1080, {320, 60, 1280, 960}}, {2560, 1440, {320, 0, 1920, 1440}}, {3840, 2160, {640, 120, 2560, 1920}},
      {320, 480, {0, 120, 320, 240}},     {640, 240, {160, 0, 320, 240}},     {1, 1, {0, 0, 1, 0}},
  };
  for (const AreaCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    const platform::PictureArea area = platform::Letterbox(c.width, c.height);
    EXPECT_EQ(area.x, c.expected.x);
    EXPECT_EQ(area.y, c.expected.y);
    EXPECT_EQ(area.width, c.expected.width);
    EXPECT_EQ(area.height, c.expected.height);
  }
}

struct RateCase {
  double hz;
  bool waits;
};

TEST(VsyncRate, OnlyAroundSixtyHertzWaitsForTheRetrace) {
  const RateCase cases[] = {
      {0, false}, {30, false}, {50, false},  {59, true},   {59.94, true}, {60, true},
      {61, true}, {75, false}, {120, false}, {144, false}, {165, false},  {240, false},
  };
  for (const RateCase& c : cases) {
    EXPECT_EQ(platform::WaitsForRetrace(c.hz), c.waits) << c.hz << " Hz";
  }
}

}  // namespace
