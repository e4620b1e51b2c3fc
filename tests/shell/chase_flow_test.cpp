// A whole chase driven through the real frame loop: from Enter on the decide
// line, through the countdown, the hunt and the result, back to the title.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/seeded_random.h"
#include "present/asset_handles.h"
#include "shell/game_state.h"
#include "shell/keys.h"
#include "sim/chase_frame.h"
#include "sim/chase_state.h"
#include "sim/placement.h"
#include "tests/shell/game_driver.h"

namespace {

constexpr Color Black = 0x000000;
constexpr Color White = 0xFFFFFF;
constexpr Color FieldGrey = 0x404040;
constexpr int ScreenPixels = ScreenWidth * ScreenHeight;
// 10 officers catch 3 thieves in about 21 s with this seed.
constexpr std::uint32_t Seed = 1;

// The countdown figures are filled in warm yellow to orange; of the upright
// sprites only the officers' gold badge comes near, in one exact colour.
constexpr Color BadgeGold = 0xFACE34;

int WarmPixels(const std::vector<Color>& frame) {
  int count = 0;
  for (Color c : frame) {
    if (c == BadgeGold) continue;
    const int r = static_cast<int>(c >> 16), g = static_cast<int>((c >> 8) & 0xFF), b = static_cast<int>(c & 0xFF);
    count += (r > 220 && g > 110 && b < 90) ? 1 : 0;
  }
  return count;
}

bool OfficersAt(const std::vector<Motion>& where) {
  for (int j = 0; j < chase.officerCount; ++j) {
    if (chase.officers[j].motion.x != where[j].x || chase.officers[j].motion.y != where[j].y) return false;
  }
  return true;
}

struct Crash {
  int frame;
  int handle;
  bool operator==(const Crash&) const = default;
};

// The crash sounds that the game started, in call order.
std::vector<Crash> CrashStarts() {
  std::vector<Crash> starts;
  for (const SoundEvent& e : SoundEvents()) {
    const bool crash = std::find(std::begin(crashSounds), std::end(crashSounds), e.handle) != std::end(crashSounds);
    if (crash && e.action == SoundAction::Start) starts.push_back({e.frame, e.handle});
  }
  return starts;
}

// The same chase, with the game's counts, replayed by the simulation alone:
// one crash sound per capture, in the frame of the capture and in the order
// made.
std::vector<Crash> ReplayedCrashes(int caughtFrame, int firstFrame) {
  SeededRandom random(Seed);
  ChaseState replay;
  replay.officerCount = chase.officerCount;
  replay.thiefCount = chase.thiefCount;
  PlaceAgents(replay, random);
  std::vector<Crash> crashes;
  for (; replay.chaseFrame <= caughtFrame; ++replay.chaseFrame) {
    StepChaseSimulation(replay, random);
    for (int k = 0; k < replay.latestCaptureCount; ++k) {
      crashes.push_back({firstFrame + replay.chaseFrame, crashSounds[replay.latestCaptures[k].crashSound]});
    }
  }
  return crashes;
}

class ChaseFlow : public ::testing::Test {
 protected:
  // From the title into the chase's first frame.
  void SetUp() override {
    chase.officerCount = 10;
    chase.thiefCount = 3;
    game_.Frame();
    title_ = CopyFrame();
    SeedRandom(Seed);  // nothing draws before the chase starts
    game_.StartChase();
    start_ = PresentedFrames() - 1;
  }

  GameDriver game_;
  std::vector<Color> title_;
  int start_ = 0;  // the presented-frame number of chase frame 0
};

TEST_F(ChaseFlow, RunsFromDecideToTheTitle) {
  ASSERT_EQ(screen, Screen::Chase);
  EXPECT_EQ(chase.chaseFrame, 1);
  EXPECT_EQ(cursorRow, 0);
  const auto countdownStart = CopyFrame();
  std::vector<Motion> placed;
  placed.reserve(static_cast<std::size_t>(chase.officerCount));
  for (int j = 0; j < chase.officerCount; ++j) placed.push_back(chase.officers[j].motion);

  std::vector<Color> halfScale;
  while (chase.chaseFrame < 210) {
    game_.Frame();
    ASSERT_TRUE(OfficersAt(placed)) << "officers moved at chase frame " << chase.chaseFrame - 1;
    if (chase.chaseFrame == 31) halfScale = CopyFrame();
  }
  game_.Frame();  // chase frame 210: the officers set off
  EXPECT_FALSE(OfficersAt(placed));

  // Each countdown figure shrinks from full size: at r = 30 it has half the
  // width and height, so about a quarter of the area.
  const double shrink = static_cast<double>(WarmPixels(halfScale)) / WarmPixels(countdownStart);
  EXPECT_NEAR(shrink, 0.25, 0.05);

  game_.FramesUntil([] { return chase.chaseFrame == 300; }, 100);
  const auto hunting = CopyFrame();
  EXPECT_GT(CountPixels(hunting, 0, 0, ScreenWidth, ScreenHeight, FieldGrey), ScreenPixels * 9 / 10);
  EXPECT_GT(CountPixels(hunting, 0, 0, 240, 40, White), 100) << "the remaining count";
  EXPECT_EQ(WarmPixels(hunting), 0) << "no countdown after frame 239";

  ASSERT_GE(game_.FramesUntil([] { return chase.allCaughtFrame != 0; }, 20000), 0) << "the chase did not end";
  const int caught = chase.allCaughtFrame;
  EXPECT_EQ(chase.chaseFrame, caught + 1);
  EXPECT_EQ(bannerAlpha, 2);
  EXPECT_EQ(CountPixels(CopyFrame(), 0, 0, 240, 40, White), 0) << "no remaining count in the result";

  game_.FramesUntil([&] { return chase.chaseFrame == caught + 129; }, 200);
  EXPECT_GT(CountPixels(CopyFrame(), 150, 100, 230, 140, White), 100) << "全滅 fully shown";
  EXPECT_EQ(blackoutAlpha, 0);

  game_.FramesUntil([&] { return chase.chaseFrame == caught + 279; }, 200);
  EXPECT_EQ(CountPixels(CopyFrame(), 0, 0, ScreenWidth, ScreenHeight, Black), ScreenPixels);

  // An Enter held across the chase's end is not taken by the title.
  game_.FramesUntil([&] { return chase.chaseFrame == caught + 300; }, 30, {KeyEnter});
  ASSERT_EQ(screen, Screen::Chase);
  game_.Frame({KeyEnter});
  EXPECT_EQ(screen, Screen::Title);
  EXPECT_EQ(chase.chaseFrame, 1);
  EXPECT_EQ(CopyFrame(), title_);
  for (int i = 0; i < 30; ++i) game_.Frame({KeyEnter});
  EXPECT_EQ(screen, Screen::Title);

  EXPECT_EQ(game_.StartsOf(cueSounds[0]), (std::vector<int>{start_, start_ + 60, start_ + 120}));
  EXPECT_EQ(game_.StartsOf(cueSounds[1]), std::vector<int>{start_ + 180});
  EXPECT_EQ(game_.StartsOf(musicSound), std::vector<int>{start_ + 240});
  EXPECT_EQ(game_.StopsOf(musicSound), std::vector<int>{start_ + caught + 300});
  const std::vector<Crash> crashes = CrashStarts();
  EXPECT_EQ(crashes.size(), 3u);
  EXPECT_EQ(crashes, ReplayedCrashes(caught, start_));
}

}  // namespace
