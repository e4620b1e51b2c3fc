// The field's layers, drawn from small one-colour sprites: grey, then the
// caught thieves turned to their heading, the free thieves, the officers.
#include <numbers>

#include "present/asset_files.h"
#include "present/asset_handles.h"
#include "present/field.h"
#include "sim/chase_state.h"
#include "tests/platform/fixtures.h"

namespace {

constexpr Color FieldGrey = 0x404040;
constexpr Color CaughtBlue = 0x0000FF;
constexpr Color FreeRed = 0xFF0000;
constexpr Color OfficerGreen = 0x00FF00;
constexpr std::uint32_t Opaque = 0xFF000000U;
constexpr float QuarterTurn = std::numbers::pi_v<float> / 2;

class FieldDrawingTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    SetImageFilter(FilterBilinear);
    SetColorKey(ColorKey.red, ColorKey.green, ColorKey.blue);
    // Wide bars, so a sprite drawn turned a quarter shows as a tall one.
    caughtThiefImage = Bar(25, CaughtBlue);
    thiefImage = Bar(13, FreeRed);
    officerImage = Bar(7, OfficerGreen);
  }
  void TearDown() override {
    thiefImage = caughtThiefImage = officerImage = -1;
    HeadlessTest::TearDown();
  }

  int Bar(int width, Color color) const {
    return LoadPixels(width, 3, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * 3, Opaque | color));
  }
};

// Every agent on (100, 100), all turned a quarter; the caught thief comes
// after the free one in index order, so only the layers put it underneath.
TEST_F(FieldDrawingTest, LayersCaughtThenFreeThenOfficersAndTurnsOnlyTheCaught) {
  ChaseState chase;
  chase.thiefCount = 2;
  chase.officerCount = 1;
  chase.thieves[0] = {0, {100.9f, 100.5f, 0, 0, QuarterTurn, 1}};
  chase.thieves[1] = {1, {100, 100, 0, 0, QuarterTurn, 1}};
  chase.officers[0] = {{100, 100, 0, 0, QuarterTurn, 1}, -1};

  DrawField(chase);

  const struct {
    int x, y;
    Color color;
    const char* what;
  } expected[] = {
      {100, 100, OfficerGreen, "the officer on top of both thieves"},
      {102, 100, OfficerGreen, "the officer upright"},
      {105, 100, FreeRed, "the free thief upright, over the caught one"},
      {100, 110, CaughtBlue, "the caught thief turned to its heading"},
      {110, 100, FieldGrey, "the caught thief not upright"},
      {100, 120, FieldGrey, "grey beyond every sprite"},
  };
  for (const auto& e : expected) EXPECT_EQ(PresentedPixel(e.x, e.y), e.color) << e.what;
}

}  // namespace
