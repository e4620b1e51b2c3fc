#include "sim/chase_frame.h"
#include "sim/chase_state.h"
#include "tests/sim/sim_test.h"

namespace {

class ChaseFrameTest : public SimTest {
 protected:
  void SetUp() override {
    SimTest::SetUp();
    Thief(0, 320, 240);
    Officer(0, 320, 240, 0);  // on top of its target
  }
};

TEST_F(ChaseFrameTest, OfficersWaitAndNobodyIsCaughtBeforeFrame210) {
  chaseFrame = OfficersStartFrame - 1;
  const OfficerRecord before = officers[0];

  EXPECT_EQ(StepChaseSimulation(), 1);

  EXPECT_EQ(officers[0].motion.x, before.motion.x);
  EXPECT_EQ(officers[0].motion.vx, before.motion.vx);
  EXPECT_EQ(thieves[0].caught, 0);
  EXPECT_NE(thieves[0].motion.vx, 0.0f);  // the thief already runs
  EXPECT_EQ(allCaughtFrame, 0);
}

TEST_F(ChaseFrameTest, RecordsTheFirstFrameWithNoThiefFree) {
  chaseFrame = OfficersStartFrame;
  fake::ScriptDraws({1});

  EXPECT_EQ(StepChaseSimulation(), 0);
  EXPECT_EQ(thieves[0].caught, 1);
  EXPECT_EQ(allCaughtFrame, OfficersStartFrame);
  EXPECT_EQ(chaseFrame, OfficersStartFrame);

  chaseFrame = OfficersStartFrame + 1;
  EXPECT_EQ(StepChaseSimulation(), 0);
  EXPECT_EQ(allCaughtFrame, OfficersStartFrame);
  EXPECT_NE(officers[0].motion.vx, 0.0f);  // keeps moving, relaxed
}

}  // namespace
