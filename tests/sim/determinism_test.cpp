/*
 * Plays whole chases from a seed and compares their final states byte for byte, first between two
 * runs of one seed, then between a vector path and the plain path. RunChase does the playing and
 * returns a Snapshot, which Same compares.
 */
#include <cstring>

#include <gtest/gtest.h>

#include "platform/seeded_random.h"
#include "sim/chase_frame.h"
#include "sim/chase_state.h"
#include "sim/kernels.h"
#include "sim/placement.h"
#include "tests/sim/cpu_path_test.h"

namespace {

constexpr int Frames = 3000;

// Holds the full arrays, so slots beyond the agents in play are compared too and must match
// between runs.
struct Snapshot {
  ThiefRecord thieves[AgentCapacity];
  OfficerRecord officers[AgentCapacity];
  std::int32_t allCaughtFrame;
};

Snapshot RunChase(std::uint32_t seed, int officerCount, int thiefCount) {
  SeededRandom random(seed);
  ChaseState chase;
  chase.officerCount = officerCount;
  chase.thiefCount = thiefCount;
  PlaceAgents(chase, random);
  // The step does not advance chaseFrame, so the loop has to.
  for (; chase.chaseFrame < Frames; ++chase.chaseFrame) StepChaseSimulation(chase, random);
  Snapshot snapshot{};
  std::memcpy(snapshot.thieves, chase.thieves, sizeof chase.thieves);
  std::memcpy(snapshot.officers, chase.officers, sizeof chase.officers);
  snapshot.allCaughtFrame = chase.allCaughtFrame;
  return snapshot;
}

// The same bits are the point: -0 is not 0 here.
bool Same(const Snapshot& a, const Snapshot& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;  // NOLINT(bugprone-suspicious-memory-comparison)
}

TEST(Determinism, TheSameSeedReplaysTheSameChase) {
  struct Case {
    int officers, thieves;
  };
  for (const Case c : {Case{3, 20}, Case{50, 50}, Case{1, 1}}) {
    SCOPED_TRACE(testing::Message() << c.officers << " officers, " << c.thieves << " thieves");
    const Snapshot first = RunChase(4242, c.officers, c.thieves);
    const Snapshot second = RunChase(4242, c.officers, c.thieves);
    EXPECT_TRUE(Same(first, second));
    // A neighbouring seed must give another chase; otherwise the check above would also pass if
    // the seed had no effect.
    EXPECT_FALSE(Same(first, RunChase(4243, c.officers, c.thieves)));
  }
}

using VectorPathTest = CpuPathTest;

// The vector paths are speed only: each plays every chase exactly as the
// plain path does, captures and all.
TEST_P(VectorPathTest, PlaysTheSameChaseAsThePlainPath) {
  struct Case {
    std::uint32_t seed;
    int officers, thieves;
  };
  for (const Case c : {Case{7, 50, 50}, Case{8, 3, 20}, Case{9, 20, 5}, Case{10, 1, 50}}) {
    SCOPED_TRACE(testing::Message() << "seed " << c.seed << ", " << c.officers << " officers, " << c.thieves
                                    << " thieves");
    // The path in use is shared state that RunChase picks up implicitly, so it is switched before
    // each run. The fixture puts the earlier path back afterwards.
    ASSERT_TRUE(UseCpuPath(CpuPath::Plain));
    const Snapshot plain = RunChase(c.seed, c.officers, c.thieves);
    ASSERT_TRUE(UseCpuPath(GetParam()));
    EXPECT_TRUE(Same(plain, RunChase(c.seed, c.officers, c.thieves)));
  }
}

// Plain is left out because it is the yardstick the others are held to.
INSTANTIATE_TEST_SUITE_P(Vector, VectorPathTest, testing::Values(CpuPath::Avx2, CpuPath::Avx512), PathName);

}  // namespace
