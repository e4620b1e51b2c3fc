// The game's passes against the rules one agent at a time (sim/reference/):
// whole chases, every byte of the chase after every frame, on every
// processor path.
#include <cstring>

#include <gtest/gtest.h>

#include "platform/seeded_random.h"
#include "sim/chase_frame.h"
#include "sim/chase_state.h"
#include "sim/kernels.h"
#include "sim/placement.h"
#include "sim/reference/reference_rules.h"
#include "tests/sim/cpu_path_test.h"

namespace {

constexpr int Frames = 3000;

struct Size {
  int officers, thieves;
};

// From the smallest field to the largest, with lopsided ones between.
constexpr Size Sizes[] = {{1, 1}, {1, 50}, {50, 1}, {3, 20}, {7, 33}, {20, 5}, {16, 16}, {50, 50}};
constexpr std::uint32_t Seeds[] = {1, 2};

using ReferenceRulesTest = CpuPathTest;

void Place(ChaseState& chase, RandomSource& random, const Size& size) {
  chase.officerCount = size.officers;
  chase.thiefCount = size.thieves;
  PlaceAgents(chase, random);
}

bool SameChase(const ChaseState& a, const ChaseState& b) {
  static_assert(sizeof(ThiefRecord) == 7 * 4 && sizeof(OfficerRecord) == 7 * 4 && sizeof(CaptureRecord) == 3 * 4,
                "records without padding");
  // The same bits are the point: -0 is not 0 here.
  // NOLINTBEGIN(bugprone-suspicious-memory-comparison)
  const bool sameThieves = std::memcmp(a.thieves, b.thieves, sizeof a.thieves) == 0;
  const bool sameOfficers = std::memcmp(a.officers, b.officers, sizeof a.officers) == 0;
  // NOLINTEND(bugprone-suspicious-memory-comparison)
  return sameThieves && sameOfficers && a.thiefCount == b.thiefCount && a.officerCount == b.officerCount &&
         a.chaseFrame == b.chaseFrame && a.allCaughtFrame == b.allCaughtFrame &&
         a.latestCaptureCount == b.latestCaptureCount &&
         std::memcmp(a.latestCaptures, b.latestCaptures, sizeof(CaptureRecord) * a.latestCaptureCount) == 0;
}

TEST_P(ReferenceRulesTest, ThePassesPlayEveryChaseAsTheRulesDo) {
  for (const std::uint32_t seed : Seeds) {
    for (const Size& size : Sizes) {
      SCOPED_TRACE(testing::Message() << "seed " << seed << ", " << size.officers << " officers, " << size.thieves
                                      << " thieves");
      SeededRandom passesRandom(seed);
      SeededRandom rulesRandom(seed);
      ChaseState passes;
      ChaseState rules;
      Place(passes, passesRandom, size);
      Place(rules, rulesRandom, size);
      for (; passes.chaseFrame < Frames; ++passes.chaseFrame, ++rules.chaseFrame) {
        const int free = StepChaseSimulation(passes, passesRandom);
        ASSERT_EQ(free, reference::StepChaseSimulation(rules, rulesRandom)) << "frame " << passes.chaseFrame;
        ASSERT_TRUE(SameChase(passes, rules)) << "frame " << passes.chaseFrame;
        if (free == 0) break;
      }
      // Both drew the same numbers, no more and no fewer.
      EXPECT_EQ(passesRandom.UpTo(1000000), rulesRandom.UpTo(1000000));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryPath, ReferenceRulesTest, testing::Values(CpuPath::Plain, CpuPath::Avx2, CpuPath::Avx512),
                         PathName);

}  // namespace
