#include <cstring>

#include <gtest/gtest.h>

#include "platform/headless.h"
#include "sim/chase_frame.h"
#include "sim/chase_state.h"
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

}  // namespace
