// The title and setup screens driven through the real frame loop.
#include <gtest/gtest.h>

#include "present/asset_handles.h"
#include "shell/game_state.h"
#include "shell/keys.h"
#include "sim/chase_state.h"
#include "tests/shell/game_driver.h"

namespace {

constexpr Color Black = 0x000000;
constexpr Color White = 0xFFFFFF;

TEST(SetupFlow, EnterOnTheTitleOpensSetupInTheSameFrameOverTheTitleImage) {
  GameDriver game;
  game.Frame();
  const auto title = CopyFrame();
  ASSERT_LT(CountPixels(title, 0, 0, ScreenWidth, ScreenHeight, Black), ScreenWidth * ScreenHeight / 2)
      << "the title image is missing";

  game.PressEnter();
  EXPECT_EQ(screen, Screen::Title);
  game.Frame();
  EXPECT_EQ(screen, Screen::Setup);
  EXPECT_EQ(cursorRow, 0);
  const auto first = CopyFrame();
  // Below the texts, the first setup frame still shows the title image...
  int same = 0;
  for (int i = 300 * ScreenWidth; i < ScreenWidth * ScreenHeight; ++i) same += first[i] == title[i] ? 1 : 0;
  EXPECT_EQ(same, 180 * ScreenWidth);
  EXPECT_GT(CountPixels(first, 150, 150, 400, 190, White), 50) << "officer count text";

  // ...and from the next frame on the background is black.
  game.Frame();
  const auto second = CopyFrame();
  EXPECT_EQ(CountPixels(second, 0, 300, ScreenWidth, ScreenHeight, Black), 180 * ScreenWidth);
  EXPECT_GT(CountPixels(second, 50, 20, 450, 60, White), 100) << "heading text";
  EXPECT_GT(CountPixels(second, 150, 250, 230, 290, White), 50) << "decide text";
}

TEST(SetupFlow, HeldRightRaisesOfficersAtCountsOneThirtyThenEverySixUpToFifty) {
  GameDriver game;
  game.PressEnter();
  game.Frame();
  ASSERT_EQ(screen, Screen::Setup);
  game.Frame();
  const int holdStart = PresentedFrames();

  // The step of the i-th held frame reads the counter of the frame before:
  // it reaches 1 in frame 3, 30 in frame 32, then every 6 frames.
  const struct {
    int frames;
    int officers;
  } checkpoints[] = {{2, 3}, {3, 4}, {31, 4}, {32, 5}, {37, 5}, {38, 6}, {302, 50}, {400, 50}};
  int held = 0;
  for (const auto& c : checkpoints) {
    while (held < c.frames) {
      game.Frame({KeyRight});
      ++held;
    }
    EXPECT_EQ(chase.officerCount, c.officers) << "after " << c.frames << " held frames";
  }
  // Every firing clicks, also at the limit: frames 3 and 32 + 6m up to 400.
  std::vector<int> expected = {holdStart + 2};
  for (int i = 32; i <= 400; i += 6) expected.push_back(holdStart + i - 1);
  EXPECT_EQ(game.StartsOf(cueSounds[ClickSoundIndex]), expected);
  EXPECT_EQ(chase.thiefCount, 20);
}

TEST(SetupFlow, LeftClampsAtOneAndTheDecideRowOnlyClicks) {
  GameDriver game;
  game.PressEnter();
  game.Frame();
  game.Frame({KeyDown});
  game.Frame({KeyDown});
  game.Frame({KeyDown});  // fires: row 1
  game.Frame();
  EXPECT_EQ(cursorRow, 1);
  for (int i = 0; i < 200; ++i) game.Frame({KeyLeft});
  EXPECT_EQ(chase.thiefCount, 1);
  EXPECT_EQ(chase.officerCount, 3);
  const auto clicks = game.StartsOf(cueSounds[ClickSoundIndex]).size();
  EXPECT_EQ(clicks, 1u + 30u);  // the Down, then Left at 1, 30, 36, ... 198

  game.Frame();
  game.Frame({KeyUp});
  game.Frame({KeyUp});
  game.Frame({KeyUp});  // fires: row 0 ...
  game.Frame();
  game.Frame({KeyUp});
  game.Frame({KeyUp});  // ... and again: wraps to the decide row
  game.Frame();
  ASSERT_EQ(cursorRow, 2);
  game.Frame({KeyRight});
  game.Frame({KeyRight});
  game.Frame({KeyRight});
  EXPECT_EQ(chase.officerCount, 3);
  EXPECT_EQ(chase.thiefCount, 1);
  EXPECT_EQ(game.StartsOf(cueSounds[ClickSoundIndex]).size(), clicks + 3u);
  EXPECT_EQ(screen, Screen::Setup);
}

// The cursor's left arrow starts at x = 75 in its wide form, at 100 in its
// narrow form; which one a frame shows follows chaseFrame mod 60.
TEST(SetupFlow, CursorIsWideForThirtyOneFramesThenNarrowForTwentyNine) {
  GameDriver game;
  game.PressEnter();
  game.Frame();
  ASSERT_EQ(screen, Screen::Setup);
  const struct {
    int phase;
    bool wide;
  } cases[] = {{0, true}, {30, true}, {31, false}, {59, false}};
  for (const auto& c : cases) {
    game.FramesUntil([&] { return chase.chaseFrame % 60 == c.phase; }, 60);
    game.Frame();
    const auto frame = CopyFrame();
    SCOPED_TRACE(testing::Message() << "chaseFrame mod 60 = " << c.phase);
    EXPECT_EQ(CountPixels(frame, 75, 150, 100, 190, White) > 20, c.wide) << "wide form's arrow";
    EXPECT_GT(CountPixels(frame, 100, 150, 140, 190, White), 20) << "an arrow";
  }
}

TEST(SetupFlow, EnterHeldWhileMovingOntoDecideDoesNotStartAndDownWrapsToTheTop) {
  GameDriver game;
  game.PressEnter();
  game.Frame({KeyEnter});
  ASSERT_EQ(screen, Screen::Setup);
  for (int row = 1; row <= 2; ++row) {
    game.Frame({KeyEnter, KeyDown});
    game.Frame({KeyEnter, KeyDown});
    game.Frame({KeyEnter});
    EXPECT_EQ(cursorRow, row);
  }
  for (int i = 0; i < 60; ++i) game.Frame({KeyEnter});
  EXPECT_EQ(screen, Screen::Setup) << "a held Enter started the chase";

  game.Frame({KeyDown});
  game.Frame({KeyDown});
  game.Frame();
  EXPECT_EQ(cursorRow, 0);
  EXPECT_EQ(screen, Screen::Setup);
}

// However Enter comes (the main block's or the keypad's, held, or tapped
// between two frame ends as remote desktops and automation tools send it),
// it takes the title into setup and the decide line into a chase, once.
TEST(SetupFlow, EveryEnterPressIsTakenOnTheTitleAndTheDecideLine) {
  const struct {
    const char* name;
    int code;
    int frameEndsDown;  // 0: down and up again before the next frame end
  } presses[] = {
      {"Enter held over two frame ends", KeyEnter, 2},
      {"Enter down at one frame end", KeyEnter, 1},
      {"Enter tapped between two frame ends", KeyEnter, 0},
      {"keypad Enter held", KeyPadEnter, 2},
      {"keypad Enter tapped", KeyPadEnter, 0},
  };
  // Frames from the press's first frame to the step that takes it, at most.
  constexpr int TakenWithin = 4;
  for (const auto& p : presses) {
    GameDriver game;
    game.Frame();
    const auto press = [&] {
      if (p.frameEndsDown == 0) {
        SetHeadlessKey(p.code, true);
        SetHeadlessKey(p.code, false);
      }
      for (int i = 0; i < p.frameEndsDown; ++i) game.Frame({p.code});
    };
    press();
    EXPECT_GE(game.FramesUntil([] { return screen == Screen::Setup; }, TakenWithin), 0) << p.name;
    game.Press(KeyUp);
    game.Frame();
    ASSERT_EQ(cursorRow, 2) << p.name;
    press();
    EXPECT_GE(game.FramesUntil([] { return screen == Screen::Chase; }, TakenWithin), 0) << p.name;
  }
}

}  // namespace
