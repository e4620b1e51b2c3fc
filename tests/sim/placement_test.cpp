/*
 * Pins how PlaceAgents turns random draws into the starting state of a chase, and how free thieves
 * are counted. The placement tests set the counts, script four draws for each agent in play, run
 * the pass and read the records back. A script must fit exactly: a draw too many fails in
 * ScriptedRandom, a value left over in the fixture's TearDown.
 */
#include <vector>

#include "sim/placement.h"
#include "tests/sim/sim_test.h"

namespace {

class PlacementTest : public SimTest {};

TEST_F(PlacementTest, DrawsFourNumbersPerAgentThievesFirstWithTheirRanges) {
  chase.thiefCount = 2;
  chase.officerCount = 1;
  random.Script({0, 0, 0, 0, 620, 460, 700, 628318, 100, 100, 350, 314159});

  PlaceAgents(chase, random);

  // Officers ask for 100 and 100 where thieves ask for 620 and 460, as they start in a smaller
  // box; speed and heading share their ranges.
  const std::vector<int> expected{620, 460, 700, 628318, 620, 460, 700, 628318, 100, 100, 700, 628318};
  EXPECT_EQ(random.Arguments(), expected);
}

TEST_F(PlacementTest, MapsDrawsToPositionsSpeedsAndHeadings) {
  chase.thiefCount = 2;
  chase.officerCount = 2;
  random.Script({0, 0, 0, 0,               // thief 0: lowest of every range
                 620, 460, 700, 628318,    // thief 1: highest
                 0, 0, 1, 1,               // officer 0
                 100, 100, 350, 314159});  // officer 1

  PlaceAgents(chase, random);

  // A position is the draw plus a lower edge, 10 for thieves, so 620 gives x 630. Top speed is
  // (200 + draw) / 200, so 700 gives 4.5.
  const Motion& low = chase.thieves[0].motion;
  EXPECT_EQ(low.x, 10.0f);
  EXPECT_EQ(low.y, 10.0f);
  EXPECT_EQ(low.topSpeed, 1.0f);
  EXPECT_EQ(low.heading, static_cast<float>(-3.14159));
  const Motion& high = chase.thieves[1].motion;
  EXPECT_EQ(high.x, 630.0f);
  EXPECT_EQ(high.y, 470.0f);
  EXPECT_EQ(high.topSpeed, 4.5f);
  EXPECT_EQ(high.heading, static_cast<float>(628318 * 0.00001 - 3.14159));

  // The officers' box starts at (270, 190), so draws of 100 reach (370, 290).
  const Motion& first = chase.officers[0].motion;
  EXPECT_EQ(first.x, 270.0f);
  EXPECT_EQ(first.y, 190.0f);
  EXPECT_EQ(first.topSpeed, static_cast<float>(201 / 200.0));
  EXPECT_EQ(first.heading, static_cast<float>(0.00001 - 3.14159));
  const Motion& last = chase.officers[1].motion;
  EXPECT_EQ(last.x, 370.0f);
  EXPECT_EQ(last.y, 290.0f);
  EXPECT_EQ(last.topSpeed, 2.75f);
  EXPECT_EQ(last.heading, static_cast<float>(314159 * 0.00001 - 3.14159));
}

TEST_F(PlacementTest, StartsEveryAgentFreshAndResetsTheChaseCounters) {
  Thief(0, 1, 1).caught = 1;
  chase.thieves[0].motion.vx = 5;
  // Target 0 is given because the helper's default of -1 would hide a missing reset.
  Officer(0, 1, 1, 0).motion.vy = -2;
  chase.chaseFrame = 999;
  chase.allCaughtFrame = 700;
  random.Script({1, 2, 3, 4, 5, 6, 7, 8});

  PlaceAgents(chase, random);

  EXPECT_EQ(chase.thieves[0].caught, 0);
  EXPECT_EQ(chase.thieves[0].motion.vx, 0.0f);
  EXPECT_EQ(chase.thieves[0].motion.vy, 0.0f);
  EXPECT_EQ(chase.officers[0].target, -1);
  EXPECT_EQ(chase.officers[0].motion.vx, 0.0f);
  EXPECT_EQ(chase.officers[0].motion.vy, 0.0f);
  EXPECT_EQ(chase.chaseFrame, 0);
  EXPECT_EQ(chase.allCaughtFrame, 0);
  EXPECT_EQ(CountFreeThieves(chase), 1);
}

TEST_F(PlacementTest, LeavesEntriesBeyondTheCountsAlone) {
  Thief(1, 55, 66).caught = 1;
  Officer(1, 77, 88, 1);
  // The helpers raised both counts to 2. Lowering them leaves index 1 filled in but out of play,
  // and the eight draws cover just two agents.
  chase.thiefCount = 1;
  chase.officerCount = 1;
  random.Script({1, 2, 3, 4, 5, 6, 7, 8});

  PlaceAgents(chase, random);

  EXPECT_EQ(chase.thieves[1].caught, 1);
  EXPECT_EQ(chase.thieves[1].motion.x, 55.0f);
  EXPECT_EQ(chase.officers[1].motion.y, 88.0f);
  EXPECT_EQ(chase.officers[1].target, 1);
}

TEST_F(PlacementTest, CountsOnlyFreeThievesInPlay) {
  Thief(0, 1, 1);
  Thief(1, 1, 1).caught = 1;
  Thief(2, 1, 1);
  chase.thieves[3].caught = 0;  // beyond the count
  EXPECT_EQ(CountFreeThieves(chase), 2);
}

}  // namespace
