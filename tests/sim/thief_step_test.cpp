#include <cmath>
#include <cstring>

#include "sim/reference/reference_rules.h"
#include "sim/thief_step.h"
#include "tests/sim/sim_test.h"

namespace {

class ThiefStepTest : public SimTest {};

TEST_F(ThiefStepTest, TwoPursuersBothCountForDangerAndEscape) {
  Thief(0, 320, 240);
  Officer(0, 320 + 180, 240, 0);
  Officer(1, 320, 240 - 300, 0);
  EXPECT_TRUE(reference::IsInDanger(chase, 0));

  StepThieves(chase, random);
  // Bearings 4.71 and 0: the widest gap runs from 4.71 down to 0, so the
  // thief heads between them, about 2.36 (down and left).
  EXPECT_NEAR(chase.thieves[0].motion.heading, 4.71238898 / 2, 1e-5);
}

TEST_F(ThiefStepTest, SteersUrgentlyOnlyInDanger) {
  // 1.9 px per frame: above the relaxed limit (1.5) and below the urgent (3.0).
  struct Case {
    double officerDistance;
    bool limited;
  };
  for (const Case c : {Case{100, false}, Case{150, true}}) {
    Thief(0, 320, 240).motion.vx = -1.9f;
    chase.thieves[0].motion.heading = 3.14159f;
    Officer(0, 320 + c.officerDistance, 240);
    StepThieves(chase, random);
    const float pushed = static_cast<float>(-1.9f - 3.0 / 300);  // heading left: no damping
    EXPECT_EQ(std::fabs(chase.thieves[0].motion.vx) < std::fabs(pushed), c.limited)
        << "officer at " << c.officerDistance;
  }
}

TEST_F(ThiefStepTest, MovesByTheSteeredVelocity) {
  Thief(0, 320, 240);  // no officer near: keeps heading 0
  StepThieves(chase, random);
  EXPECT_EQ(chase.thieves[0].motion.vx, 0.01f);
  EXPECT_EQ(chase.thieves[0].motion.x, 320.01f);
  EXPECT_EQ(chase.thieves[0].motion.y, 240.0f);
}

TEST_F(ThiefStepTest, CaughtThievesAreNotTouchedAndDrawNothing) {
  ThiefRecord& caught = Thief(0, 3, 3);  // outside the field, heading into a corner
  caught.caught = 1;
  caught.motion.heading = -2.0f;
  const ThiefRecord before = caught;
  Officer(0, 10, 10);

  StepThieves(chase, random);

  // Untouched to the bit.
  EXPECT_EQ(std::memcmp(&caught, &before, sizeof before), 0);  // NOLINT(bugprone-suspicious-memory-comparison)
  EXPECT_TRUE(random.Arguments().empty());
}

TEST_F(ThiefStepTest, WallTurnsAreDrawnInThiefOrder) {
  Thief(0, 50, 240).motion.heading = 2.0f;   // left wall
  Thief(1, 320, 240);                        // free field
  Thief(2, 600, 240).motion.heading = 0.0f;  // right wall
  random.Script({0, 40});

  StepThieves(chase, random);

  EXPECT_EQ(chase.thieves[0].motion.heading, static_cast<float>(2.0 + 3.14159 / 2));
  EXPECT_EQ(chase.thieves[2].motion.heading, static_cast<float>(0.0 - 3.14159 / 6));
}

}  // namespace
