/*
 * Checks on a simulated clock when each EndFrame returns. Sixty frames make a block of one second,
 * and each frame's deadline is counted from the block's start. The fixture resets the game, so a
 * test's first EndFrame opens a block. AdvanceClock stands for work or a stall.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/headless.h"
#include "shell/frame_clock.h"
#include "shell/game_state.h"
#include "sim/chase_state.h"

namespace {

constexpr std::int64_t ClockRange = std::int64_t{1} << 31;

// Milliseconds from `from` to `to` on the 31-bit clock.
std::int32_t Elapsed(std::int32_t from, std::int32_t to) {
  // Subtracting in 64 bits and adding the range back keeps the result non-negative across the
  // wrap: from 500 before it to 1502 after gives 2002.
  return static_cast<std::int32_t>(((std::int64_t{to} - from) % ClockRange + ClockRange) % ClockRange);
}

class FramePacing : public ::testing::Test {
 protected:
  void SetUp() override {
    UseHeadless();
    ASSERT_EQ(StartLibrary(), 0);
    ResetGame();
  }
  void TearDown() override { EndLibrary(); }
};

TEST_F(FramePacing, EachFrameOfABlockEndsOnItsDeadline) {
  const std::int32_t anchor = NowMs();
  const std::int32_t expected[] = {16, 33, 50, 66, 83, 100, 116, 133, 150, 166};
  for (std::int32_t deadline : expected) {
    EndFrame();
    EXPECT_EQ(NowMs() - anchor, deadline);
  }
  for (int k = 11; k <= 60; ++k) {
    AdvanceClock(2);  // the frame's own work
    EndFrame();
  }
  EXPECT_EQ(NowMs() - anchor, 1000);
  EXPECT_EQ(chase.chaseFrame, 60);
}

TEST_F(FramePacing, NextBlockStartsAtTheFrameEndThatFindsSixty) {
  for (int k = 1; k <= 60; ++k) EndFrame();
  AdvanceClock(5);
  const std::int32_t secondAnchor = NowMs();
  EndFrame();
  EXPECT_EQ(frameClock.frameInBlock, 1);
  EXPECT_EQ(frameClock.blockStartMs, secondAnchor);
  EXPECT_EQ(NowMs() - secondAnchor, 16);
}

TEST_F(FramePacing, FramesAfterAStallRunUnsleptUntilBackOnTheirDeadlines) {
  const std::int32_t anchor = NowMs();
  for (int k = 1; k <= 9; ++k) EndFrame();
  AdvanceClock(200);  // the window was in the background
  // Nine frames end at 150 ms, so the stall leaves the clock at 350. Frame 21 is due at 21 * 1000
  // / 60 = 350, and frame 22 is the first to wait.
  for (int k = 10; k <= 21; ++k) {
    EndFrame();
    EXPECT_EQ(NowMs() - anchor, 350) << "frame " << k;
  }
  EndFrame();
  EXPECT_EQ(NowMs() - anchor, 366);
}

TEST_F(FramePacing, CatchUpEndsWithTheBlock) {
  const std::int32_t anchor = NowMs();
  EndFrame();
  AdvanceClock(5000);
  // The block's last deadline, 1000, is long past at 5016, so none of these frames waits.
  for (int k = 2; k <= 60; ++k) EndFrame();
  EXPECT_EQ(NowMs() - anchor, 5016);
  const std::int32_t secondAnchor = NowMs();
  EndFrame();
  EXPECT_EQ(NowMs() - secondAnchor, 16);
}

TEST_F(FramePacing, ABlockAcrossTheClockWrapKeepsItsDeadlines) {
  SetClock(static_cast<std::int32_t>(ClockRange - 500));
  const std::int32_t anchor = NowMs();
  for (int k = 1; k <= 120; ++k) {
    const std::int32_t before = NowMs();
    AdvanceClock(1);
    EndFrame();
    EXPECT_LE(Elapsed(before, NowMs()), 17) << "frame " << k;
  }
  // Two whole blocks, each anchored after one millisecond of work.
  EXPECT_EQ(Elapsed(anchor, NowMs()), 2002);
  // Starting 500 ms before the wrap, the clock now reads 1502.
  EXPECT_LT(NowMs(), 2000);
}

}  // namespace
