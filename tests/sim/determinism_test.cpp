#include <cstring>

#include <gtest/gtest.h>

#include "platform/headless.h"
#include "sim/chase_frame.h"
#include "sim/chase_state.h"
#include "sim/kernels.h"
#include "sim/placement.h"

namespace {

constexpr int Frames = 3000;

struct Snapshot {
  ThiefRecord thieves[AgentCapacity];
  OfficerRecord officers[AgentCapacity];
  std::int32_t allCaughtFrame;
};

Snapshot RunChase(std::uint32_t seed, int officerCountToPlay, int thiefCountToPlay) {
  SeedRandom(seed);
  officerCount = officerCountToPlay;
  thiefCount = thiefCountToPlay;
  PlaceAgents();
  for (; chaseFrame < Frames; ++chaseFrame) StepChaseSimulation();
  Snapshot snapshot{};
  std::memcpy(snapshot.thieves, thieves, sizeof thieves);
  std::memcpy(snapshot.officers, officers, sizeof officers);
  snapshot.allCaughtFrame = allCaughtFrame;
  return snapshot;
}

bool Same(const Snapshot& a, const Snapshot& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(Determinism, TheSameSeedReplaysTheSameChase) {
  struct Case {
    int officers, thieves;
  };
  for (const Case c : {Case{3, 20}, Case{50, 50}, Case{1, 1}}) {
    SCOPED_TRACE(testing::Message() << c.officers << " officers, " << c.thieves << " thieves");
    const Snapshot first = RunChase(4242, c.officers, c.thieves);
    const Snapshot second = RunChase(4242, c.officers, c.thieves);
    EXPECT_TRUE(Same(first, second));
    EXPECT_FALSE(Same(first, RunChase(4243, c.officers, c.thieves)));
  }
}

// The vector paths are speed only: each plays every chase exactly as the
// plain path does, captures and all.
TEST(Determinism, EveryProcessorPathPlaysTheSameChase) {
  struct Case {
    std::uint32_t seed;
    int officers, thieves;
  };
  const CpuPath before = ActiveCpuPath();
  for (const Case c : {Case{7, 50, 50}, Case{8, 3, 20}, Case{9, 20, 5}, Case{10, 1, 50}}) {
    SCOPED_TRACE(testing::Message() << "seed " << c.seed << ", " << c.officers << " officers, " << c.thieves
                                    << " thieves");
    ASSERT_TRUE(UseCpuPath(CpuPath::Plain));
    const Snapshot plain = RunChase(c.seed, c.officers, c.thieves);
    for (const CpuPath path : {CpuPath::Avx2, CpuPath::Avx512}) {
      if (!UseCpuPath(path)) continue;
      SCOPED_TRACE(CpuPathName(path));
      EXPECT_TRUE(Same(plain, RunChase(c.seed, c.officers, c.thieves)));
    }
  }
  UseCpuPath(before);
}

}  // namespace
