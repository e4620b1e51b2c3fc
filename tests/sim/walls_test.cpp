/*
 * Pins reference::ApplyWalls, which clamps an agent into the field, returns the wall bands it
 * stands in and turns a heading that leads into one of those walls. The first table uses headings
 * that need no turn, to check clamping and bands alone. The second checks the direction and size
 * of a single turn, and the last test follows one agent through repeated turns.
 */
#include <vector>

#include "sim/reference/reference_rules.h"
#include "sim/walls.h"
#include "tests/sim/sim_test.h"

namespace {

class WallsTest : public SimTest {};

// The velocity is not zero, so a clamp that stopped the agent would show.
Motion Agent(double x, double y, double heading) {
  return Motion{static_cast<float>(x), static_cast<float>(y), 1.5f, -2.5f, static_cast<float>(heading), 3.0f};
}

struct ZoneCase {
  double x, y, heading;  // the heading leads away from every wall near
  float clampedX, clampedY;
  // The bands added up: 1 left, 2 right, 10 top, 20 bottom, so 12 is the top-right corner.
  WallZone zone;
};

TEST_F(WallsTest, ClampsIntoTheFieldAndReportsTheBandsWithoutTurning) {
  // The field runs from 10 to 630 across and from 10 to 470 down. The bands include their edges: x
  // up to 100 or from 540, y up to 100 or from 380.
  const ZoneCase cases[] = {
      {320, 240, 2.0, 320, 240, 0},
      {3, 240, 0.0, 10, 240, 1},
      {700, 240, 3.0, 630, 240, 2},
      {320, 5, 1.5, 320, 10, 10},
      {320, 900, -1.5, 320, 470, 20},
      {-40, -40, 0.8, 10, 10, 11},
      {100, 240, 0.0, 100, 240, 1},
      {101, 240, 0.0, 101, 240, 0},
      {539, 240, 3.0, 539, 240, 0},
      {540, 240, 3.0, 540, 240, 2},
      {320, 100, 1.5, 320, 100, 10},
      {320, 101, 1.5, 320, 101, 0},
      {320, 379, -1.5, 320, 379, 0},
      {320, 380, -1.5, 320, 380, 20},
      {50, 50, 0.8, 50, 50, 11},
      {600, 50, 2.3, 600, 50, 12},
      {50, 450, -0.8, 50, 450, 21},
      {600, 450, -2.3, 600, 450, 22},
      // Running exactly along a wall (sin 0 = 0) is not heading into it.
      {320, 50, 0.0, 320, 50, 10},
      {320, 450, 0.0, 320, 450, 20},
      // In the left band but heading right: no left rule.
      {50, 240, 1.0, 50, 240, 1},
  };
  for (const ZoneCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "at (" << c.x << ", " << c.y << ") heading " << c.heading);
    Motion agent = Agent(c.x, c.y, c.heading);
    EXPECT_EQ(reference::ApplyWalls(agent, random), c.zone);
    EXPECT_EQ(agent.x, c.clampedX);
    EXPECT_EQ(agent.y, c.clampedY);
    EXPECT_EQ(agent.heading, static_cast<float>(c.heading));
    EXPECT_EQ(agent.vx, 1.5f);
    EXPECT_EQ(agent.vy, -2.5f);
  }
  // Nothing resets the record inside the loop, so a draw made in any of the cases would show here.
  EXPECT_TRUE(random.Arguments().empty());
}

struct TurnCase {
  const char* why;
  double x, y, heading;
  int draw;
  bool clockwise;
};

TEST_F(WallsTest, TurnsOnceByADrawnAngle) {
  // Clockwise means a growing heading. The heading 3.570795 points up and left as -2.0 does, yet
  // turns the other way, so the two forms of a direction are not interchangeable. In the corners
  // two walls lie ahead, but only one draw and one turn follow.
  const TurnCase cases[] = {
      {"right wall, straight at it", 600, 240, 0.0, 0, false},
      {"right wall, down and right", 600, 240, 0.5, 40, true},
      {"right wall, up and right", 600, 240, -0.5, 20, false},
      {"left wall, down and left turns clockwise", 50, 240, 2.0, 0, true},
      {"left wall, up and left turns anticlockwise", 50, 240, -2.0, 40, false},
      {"left wall, beyond PI", 50, 240, 3.570795, 3, true},
      {"top wall, up and right", 320, 50, -1.0, 10, true},
      {"top wall, up and left", 320, 50, -2.5, 10, false},
      {"bottom wall, down and left", 320, 450, 2.0, 5, true},
      {"bottom wall, down and right", 320, 450, 1.0, 5, false},
      {"top-left corner: only the left rule", 50, 50, -2.0, 7, false},
      {"top-right corner: the right rule before the top one", 600, 50, -0.5, 0, false},
  };
  for (const TurnCase& c : cases) {
    SCOPED_TRACE(c.why);
    random.Reset();
    random.Script({c.draw});
    Motion agent = Agent(c.x, c.y, c.heading);
    // Starts from the heading as the agent stores it, rounded to float, or the sum could differ in
    // its last bit.
    const double start = static_cast<float>(c.heading);
    // A draw of 0 gives the widest turn, 3.14159 / 2, and 40 the narrowest, 3.14159 / 6.
    const double turn = 3.14159 / (2 + 0.1 * c.draw);

    reference::ApplyWalls(agent, random);

    EXPECT_EQ(agent.heading, static_cast<float>(c.clockwise ? start + turn : start - turn));
    EXPECT_EQ(random.Arguments(), std::vector<int>{40});
  }
}

TEST_F(WallsTest, LeftWallComesAboutTheLongWay) {
  Motion agent = Agent(50, 240, 2.0);
  random.Script({0, 0});

  reference::ApplyWalls(agent, random);
  reference::ApplyWalls(agent, random);
  // The heading goes from 2.0 to about 3.5708 and then 5.1416, rounded to float at each store and
  // never wrapped back below PI. The cosine of 5.1416 is positive, so the third call neither turns
  // nor draws.
  const float afterTwoTurns = static_cast<float>(static_cast<float>(2.0 + 1.570795) + 1.570795);
  EXPECT_EQ(agent.heading, afterTwoTurns);
  EXPECT_GT(agent.heading, 3.14159f);

  reference::ApplyWalls(agent, random);  // now heading right, away from the wall
  EXPECT_EQ(agent.heading, afterTwoTurns);
  EXPECT_EQ(random.Arguments().size(), 2u);
}

}  // namespace
