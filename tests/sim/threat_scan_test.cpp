// The reaches of the threat scan, the one the thieves' step runs, at their
// boundaries on every processor path.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "sim/distance.h"
#include "sim/escape.h"
#include "sim/kernels.h"
#include "sim/positions.h"
#include "sim/thief_step.h"
#include "tests/sim/cpu_path_test.h"
#include "tests/sim/sim_test.h"

namespace {

constexpr double ThiefX = 320;
constexpr double ThiefY = 240;
constexpr int Self = 0;
constexpr int OtherThief = 3;

class ThreatScanTest : public SimTest, public testing::WithParamInterface<CpuPath> {
 protected:
  void SetUp() override {
    if (!CpuRuns(GetParam())) GTEST_SKIP() << "this processor cannot run " << CpuPathName(GetParam());
    SimTest::SetUp();
  }
  // The chase as SetUp leaves it, again, for each case of one test.
  void StartAfresh() { SimTest::SetUp(); }
};

struct ScanCase {
  double distance;
  int target;
  bool danger;
  bool threat;
};

// Within 100 or, for the thief's pursuer, 200 pixels: danger. Within 200 or,
// for the pursuer, 400: a threat to escape from. Every bound inclusive.
constexpr ScanCase Cases[] = {
    {100, -1, true, true},          {101, -1, false, true},    {101, Self, true, true},
    {150, OtherThief, false, true}, {200, Self, true, true},   {201, Self, false, true},
    {200, -1, false, true},         {201, -1, false, false},   {201, OtherThief, false, false},
    {400, Self, false, true},       {401, Self, false, false}, {0, -1, true, true},
};

// The officer at several places of the list, so that lanes past the first
// vector count too; the officers before it stand far off.
constexpr int Slots[] = {0, 3, 8, 13};
// Straight down, and along a 3-4-5 diagonal where the sums of squares are
// not those of a whole axis.
constexpr double Directions[][2] = {{0, 1}, {-0.6, 0.8}};

TEST_P(ThreatScanTest, DangerAndThreatReachesAreInclusiveAndLongerForThePursuer) {
  const Kernels& kernels = KernelsOf(GetParam());
  const ThreatReaches reaches{
      MakeReach(ThreatDistance).maxUnroundedSum, MakeReach(PursuerThreatDistance).maxUnroundedSum,
      MakeReach(DangerDistance).maxUnroundedSum, MakeReach(PursuerDangerDistance).maxUnroundedSum};
  for (const ScanCase& c : Cases) {
    for (const int slot : Slots) {
      for (const auto& direction : Directions) {
        SCOPED_TRACE(testing::Message() << c.distance << " px along (" << direction[0] << ", " << direction[1]
                                        << "), target " << c.target << ", officer " << slot);
        StartAfresh();
        Thief(0, ThiefX, ThiefY);
        for (int j = 0; j < slot; ++j) Officer(j, ThiefX + 500, ThiefY - 300, Self);
        Officer(slot, ThiefX + c.distance * direction[0], ThiefY + c.distance * direction[1], c.target);
        PaddedOfficers officers;
        GatherOfficers(chase, officers);
        PaddedThieves thieves;
        GatherThieves(chase, thieves);
        ASSERT_EQ(thieves.count, 1);
        double dy[LaneCapacity];
        double dx[LaneCapacity];
        int first[2];
        bool danger[1];
        kernels.threats(officers, chase.officerCount, thieves, reaches, dy, dx, first, danger);
        EXPECT_EQ(danger[0], c.danger);
        ASSERT_EQ(first[0], 0);
        ASSERT_EQ(first[1], c.threat ? 1 : 0);
        if (c.threat) {
          EXPECT_EQ(dx[0], static_cast<double>(chase.officers[slot].motion.x) - ThiefX);
          EXPECT_EQ(dy[0], static_cast<double>(chase.officers[slot].motion.y) - ThiefY);
        }
      }
    }
  }
}

// One call scans every free thief: each one's threats follow the ones of
// the thief before it, in officer order, and each has its own danger.
TEST_P(ThreatScanTest, EachThiefsThreatsFollowTheThiefBefore) {
  const Kernels& kernels = KernelsOf(GetParam());
  const ThreatReaches reaches{
      MakeReach(ThreatDistance).maxUnroundedSum, MakeReach(PursuerThreatDistance).maxUnroundedSum,
      MakeReach(DangerDistance).maxUnroundedSum, MakeReach(PursuerDangerDistance).maxUnroundedSum};
  Thief(0, 20, 20);
  Thief(1, 620, 460);
  Thief(2, 620, 20);
  Officer(0, 20, 70);    // 50 px below thief 0: danger
  Officer(1, 20, 220);   // 200 px below thief 0: a threat only
  Officer(2, 620, 170);  // 150 px below thief 2, 290 px above thief 1
  PaddedOfficers officers;
  GatherOfficers(chase, officers);
  PaddedThieves thieves;
  GatherThieves(chase, thieves);
  ASSERT_EQ(thieves.count, 3);
  double dy[3 * LaneCapacity];
  double dx[3 * LaneCapacity];
  int first[4];
  bool danger[3];
  kernels.threats(officers, chase.officerCount, thieves, reaches, dy, dx, first, danger);
  EXPECT_EQ(std::vector<int>(first, first + 4), (std::vector<int>{0, 2, 2, 3}));
  EXPECT_EQ(std::vector<bool>(danger, danger + 3), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(std::vector<double>(dy, dy + 3), (std::vector<double>{50, 200, 150}));
  EXPECT_EQ(std::vector<double>(dx, dx + 3), (std::vector<double>{0, 0, 0}));
}

INSTANTIATE_TEST_SUITE_P(EveryPath, ThreatScanTest, testing::Values(CpuPath::Plain, CpuPath::Avx2, CpuPath::Avx512),
                         PathName);

}  // namespace
