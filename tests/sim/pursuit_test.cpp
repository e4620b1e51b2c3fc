/*
 * Pins how StepOfficers picks a target, aims, steers and moves. Officers and thieves are placed at
 * chosen spots, one step runs and the records are read back. The expected values show the order
 * inside a step: a wall turn is drawn first, the aim at a target then replaces the heading, and
 * the push and the move follow that heading.
 */
#include <cmath>
#include <vector>

#include "sim/pursuit.h"
#include "tests/sim/sim_test.h"

namespace {

constexpr double OfficerX = 320;
constexpr double OfficerY = 240;

class PursuitTest : public SimTest {};

struct PlacedThief {
  double dx, dy;  // from the officer
  bool caught;
};

// Measures from a zero origin, so the result is an offset from the officer. Bearing 0 is to the
// right and positive bearings lead down, as y grows downwards.
PlacedThief Polar(double distance, double bearing, bool caught = false) {
  return {OffsetX(0, distance, bearing), OffsetY(0, distance, bearing), caught};
}

struct TargetCase {
  const char* why;
  double motionAngle;  // NAN: at rest
  int target;
  std::vector<PlacedThief> placed;
  int expected;
};

TEST_F(PursuitTest, ChoosesTheNearestFreeThiefInFrontWithinReach) {
  // The view is a half turn around the direction of motion, without its edges, and does not wrap:
  // at 3.0 a bearing of -3.0 is really about 0.28 away but differs by 6.0, so it is not seen. For
  // the ties, (60, 80) and (60, -80) are both exactly 100 away, while (59, -80) is about 99.4.
  const TargetCase cases[] = {
      {"at rest it looks right: 250 px ahead", NAN, -1, {{250, 0, false}}, 0},
      {"251 px is out of reach", NAN, -1, {{251, 0, false}}, -1},
      {"straight down is outside the view at rest", NAN, -1, {{0, 100, false}}, -1},
      {"straight up likewise", NAN, -1, {{0, -100, false}}, -1},
      {"just inside the view", NAN, -1, {Polar(100, 1.5707)}, 0},
      {"just inside on the other side", NAN, -1, {Polar(100, -1.5707)}, 0},
      {"moving at 3.0: -3.0 lies across the seam, 2.0 does not", 3.0, -1, {Polar(50, -3.0), Polar(100, 2.0)}, 1},
      {"moving at 3.0: only a thief across the seam", 3.0, -1, {Polar(50, -3.0)}, -1},
      {"nearer behind loses to farther in front", 0.0, -1, {{-50, 0, false}, {200, 0, false}}, 1},
      {"no candidate: keeps a target out of reach behind", 0.0, 0, {{-300, 0, false}}, 0},
      {"a tie goes to the lower index", NAN, -1, {{60, 80, false}, {60, -80, false}}, 0},
      {"a tie goes to the lower index, mirrored", NAN, -1, {{60, -80, false}, {60, 80, false}}, 0},
      {"the nearer one wins whatever its index", NAN, -1, {{60, 80, false}, {59, -80, false}}, 1},
      {"caught thieves are never candidates", NAN, -1, {{10, 0, true}, {100, 0, false}}, 1},
      {"switches to a nearer candidate", NAN, 1, {{50, 0, false}, {100, 0, false}}, 0},
  };
  for (const TargetCase& c : cases) {
    SCOPED_TRACE(c.why);
    // Thief only ever raises the count, so without a new reset the thieves of a longer case would
    // stay in play in the next.
    SetUp();
    OfficerRecord& officer = Officer(0, OfficerX, OfficerY, c.target);
    if (!std::isnan(c.motionAngle)) {
      officer.motion.vx = static_cast<float>(std::cos(c.motionAngle));
      officer.motion.vy = static_cast<float>(std::sin(c.motionAngle));
    }
    for (int i = 0; i < static_cast<int>(c.placed.size()); ++i) {
      Thief(i, OfficerX + c.placed[i].dx, OfficerY + c.placed[i].dy).caught = c.placed[i].caught ? 1 : 0;
    }
    StepOfficers(chase, random);
    EXPECT_EQ(chase.officers[0].target, c.expected);
  }
}

TEST_F(PursuitTest, AimsStraightAtTheTargetAndSteersUrgently) {
  Officer(0, OfficerX, OfficerY, 0);
  Thief(0, OfficerX, OfficerY + 300);  // behind the view and out of reach: kept
  StepOfficers(chase, random);
  const OfficerRecord& officer = chase.officers[0];
  EXPECT_EQ(officer.target, 0);
  EXPECT_EQ(officer.motion.heading, static_cast<float>(3.14159265358979323846 / 2));
  // The push is 3.0 / 300 = 0.01, and the move adds it to 240 in the same step.
  EXPECT_EQ(officer.motion.vy, 0.01f);
  EXPECT_EQ(officer.motion.y, 240.01f);
}

TEST_F(PursuitTest, UrgentWithATargetRelaxedWithout) {
  // 1.9 px per frame along the heading: limited only when relaxed (1.5).
  for (const int target : {0, -1}) {
    OfficerRecord& officer = Officer(0, OfficerX, OfficerY, target);
    officer.motion.vy = 1.9f;
    officer.motion.heading = static_cast<float>(3.14159265358979323846 / 2);
    Thief(0, OfficerX, OfficerY + 300);  // out of reach: a target is kept, none found
    StepOfficers(chase, random);
    // The push gives 1.91. The officer without a target is over its limit and drops to 0.98 * 1.91
    // + 0.01 * 3.0, about 1.902; the other keeps 1.91.
    const float pushed = static_cast<float>(1.9f + 3.0 / 300);
    EXPECT_EQ(chase.officers[0].motion.vy < pushed, target == -1) << "target " << target;
  }
}

TEST_F(PursuitTest, WallTurnsAreDrawnInOfficerOrderAndTheTargetOverridesThem) {
  Officer(0, 600, 240);                       // right wall, no target: turned
  Officer(1, 50, 240).motion.heading = 2.0f;  // left wall, with a target
  chase.officers[1].target = 0;
  Thief(0, 50, 140);  // straight up from officer 1
  // Officer 0 takes the 0 and officer 1 the 40. Officer 1 is at rest and looks right, so the thief
  // above it is out of view and its target is simply kept; the aim then hides its wall turn, but
  // the draw still counts.
  random.Script({0, 40});

  StepOfficers(chase, random);

  EXPECT_EQ(chase.officers[0].motion.heading, static_cast<float>(0.0 - 3.14159 / 2));
  EXPECT_EQ(chase.officers[1].motion.heading, static_cast<float>(-3.14159265358979323846 / 2));
  EXPECT_EQ(random.Arguments(), (std::vector<int>{40, 40}));
}

}  // namespace
