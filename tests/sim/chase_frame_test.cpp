/*
 * Runs single frames of the chase with an officer standing on its target, so a capture is due as
 * soon as officers may act. The tests set chaseFrame themselves, since StepChaseSimulation reads
 * it but leaves advancing it to the caller.
 */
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
  chase.chaseFrame = OfficersStartFrame - 1;
  const OfficerRecord before = chase.officers[0];

  // The result is 1 while the lone thief is free and 0 once it is caught.
  EXPECT_EQ(StepChaseSimulation(chase, random), 1);

  EXPECT_EQ(chase.officers[0].motion.x, before.motion.x);
  EXPECT_EQ(chase.officers[0].motion.vx, before.motion.vx);
  EXPECT_EQ(chase.thieves[0].caught, 0);
  EXPECT_NE(chase.thieves[0].motion.vx, 0.0f);  // the thief already runs
  EXPECT_EQ(chase.allCaughtFrame, 0);
}

TEST_F(ChaseFrameTest, RecordsTheFirstFrameWithNoThiefFree) {
  chase.chaseFrame = OfficersStartFrame;
  random.Script({1});

  EXPECT_EQ(StepChaseSimulation(chase, random), 0);
  EXPECT_EQ(chase.thieves[0].caught, 1);
  EXPECT_EQ(chase.allCaughtFrame, OfficersStartFrame);
  EXPECT_EQ(chase.chaseFrame, OfficersStartFrame);

  // A later frame with nobody free must not overwrite the frame already recorded.
  chase.chaseFrame = OfficersStartFrame + 1;
  EXPECT_EQ(StepChaseSimulation(chase, random), 0);
  EXPECT_EQ(chase.allCaughtFrame, OfficersStartFrame);
  EXPECT_NE(chase.officers[0].motion.vx, 0.0f);  // keeps moving, relaxed
}

}  // namespace
