// The chase screen's presentation measured on small fixtures: the countdown
// pictures' place and scale, the result time as drawn, the fades, and the
// hand-overs at the chase's end. No data folder: every other handle is -1.
#include <algorithm>
#include <vector>

#include "present/asset_handles.h"
#include "shell/game_loop.h"
#include "shell/game_state.h"
#include "shell/keys.h"
#include "sim/chase_state.h"
#include "tests/platform/fixtures.h"

namespace {

constexpr Color FieldGrey = 0x404040;
constexpr Color White = 0xFFFFFF;
constexpr std::uint32_t Opaque = 0xFF000000U;
constexpr int FigureWidth = 120;
constexpr int FigureHeight = 80;
constexpr Color FigureColors[4] = {0xE0A000, 0xE08000, 0xE06000, 0x20C040};  // 3, 2, 1, GO

struct Box {
  int left = ScreenWidth, top = ScreenHeight, right = -1, bottom = -1;  // inclusive
  int Width() const { return right - left + 1; }
  int Height() const { return bottom - top + 1; }
};

Box BoundsOf(Color color) {
  Box box;
  for (int y = 0; y < ScreenHeight; ++y) {
    for (int x = 0; x < ScreenWidth; ++x) {
      if (ReadPixel(x, y) != color) continue;
      box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
    }
  }
  return box;
}

int WhitePixels(int x1, int y1, int x2, int y2) {
  int count = 0;
  for (int y = y1; y < y2; ++y) {
    for (int x = x1; x < x2; ++x) count += ReadPixel(x, y) == White ? 1 : 0;
  }
  return count;
}

int Brightest(int x1, int y1, int x2, int y2) {
  int brightest = 0;
  for (int y = y1; y < y2; ++y) {
    for (int x = x1; x < x2; ++x) brightest = std::max(brightest, static_cast<int>(ReadPixel(x, y) & 0xFF));
  }
  return brightest;
}

class ChaseScreenTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    ResetGame();
    SetTextSize(40);
    SetTextType(TextAntialiased);
    // One thief on a corner and one officer; their sprites are not loaded.
    chase.thiefCount = 1;
    chase.officerCount = 1;
    chase.thieves[0] = {0, {20, 20, 0, 0, 0, 1}};
    chase.officers[0] = {{600, 440, 0, 0, 0, 1}, -1};
    screen = Screen::Chase;
  }
  void TearDown() override {
    std::fill(std::begin(screenImages), std::end(screenImages), -1);
    HeadlessTest::TearDown();
  }

  // The result `shown` frames after the last capture at `caughtFrame`, with
  // the fade levels the frames before it have left.
  static void ShowResult(int caughtFrame, int shown) {
    chase.thieves[0].caught = 1;
    chase.allCaughtFrame = caughtFrame;
    chase.chaseFrame = caughtFrame + shown;
    bannerAlpha = 2 * shown;
    blackoutAlpha = std::max(0, 2 * (shown - 150));
  }

  // Runs frames up to and including chase frame `last`.
  static void RunUntil(int last) {
    while (chase.chaseFrame <= last) RunFrame();
  }
};

TEST_F(ChaseScreenTest, CountdownFiguresShrinkAboutTheCentre) {
  for (int q = 0; q < 4; ++q) {
    screenImages[q] = LoadPixels(FigureWidth, FigureHeight,
                                 std::vector<std::uint32_t>(FigureWidth * FigureHeight, Opaque | FigureColors[q]));
  }
  const struct {
    int frame, figure;
    double scale;
  } cases[] = {{0, 0, 1.0}, {30, 0, 0.5}, {60, 1, 1.0}, {120, 2, 1.0}, {180, 3, 1.0}, {210, 3, 0.5}, {225, 3, 0.25}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "chase frame " << c.frame);
    RunUntil(c.frame);
    const Box box = BoundsOf(FigureColors[c.figure]);
    EXPECT_NEAR(box.Width(), FigureWidth * c.scale, 2);
    EXPECT_NEAR(box.Height(), FigureHeight * c.scale, 2);
    EXPECT_NEAR((box.left + box.right) / 2.0, ScreenWidth / 2.0, 1);
    EXPECT_NEAR((box.top + box.bottom) / 2.0, ScreenHeight / 2.0, 1);
  }
  RunUntil(240);
  EXPECT_EQ(BoundsOf(FigureColors[3]).right, -1) << "no countdown from frame 240";
}

// The time shown, counted from frame 240 in whole minutes and seconds, as
// the very text that PrintText draws for it.
TEST_F(ChaseScreenTest, ResultShowsTheChaseTime) {
  const struct {
    int caughtFrame;
    const char* text;
  } cases[] = {{240 + 59, "時間：0分 0秒 "},
               {240 + 60 * 75, "時間：1分15秒 "},
               {240 + 3661, "時間：1分 1秒 "},
               {240 + 3599, "時間：0分59秒 "},
               {215, "時間：0分 0秒 "}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    ShowResult(c.caughtFrame, 140);
    RunFrame();
    const std::vector<Color> shown(PresentedFrame().begin(), PresentedFrame().end());

    ClearTarget();
    FillBox(0, 0, ScreenWidth, ScreenHeight, FieldGrey, 1);
    SetBlendMode(BlendAlpha, 255);
    PrintText(150, 100, "全滅", White, 0);
    PrintText(150, 150, c.text, White, 0);
    SetBlendMode(BlendNone, 0);
    PresentFrame();
    const std::vector<Color> expected(PresentedFrame().begin(), PresentedFrame().end());
    EXPECT_TRUE(shown == expected);
  }
}

// The texts fade in from invisible over 128 frames; the black box comes in
// at 150 frames, transparent at first, and is opaque from 278.
TEST_F(ChaseScreenTest, ResultFadesInThenToBlack) {
  ShowResult(1000, 0);
  const struct {
    int shown;
    int textLow, textHigh;      // brightest pixel of "全滅"
    int cornerLow, cornerHigh;  // a field pixel
  } cases[] = {{0, 64, 64, 64, 64},     {64, 140, 180, 64, 64}, {128, 255, 255, 64, 64}, {150, 255, 255, 64, 64},
               {214, 120, 135, 28, 36}, {277, 0, 4, 0, 4},      {278, 0, 0, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.shown << " frames after the last capture");
    RunUntil(1000 + c.shown);
    const int text = Brightest(150, 100, 230, 140);
    EXPECT_GE(text, c.textLow);
    EXPECT_LE(text, c.textHigh);
    const int corner = static_cast<int>(ReadPixel(5, 470) & 0xFF);
    EXPECT_GE(corner, c.cornerLow);
    EXPECT_LE(corner, c.cornerHigh);
  }
}

// An Enter whose counter reaches 1 in the chase's last frame takes the game
// through the title into the setup screen within that frame.
TEST_F(ChaseScreenTest, EnterOnTheLastFrameReachesTheSetupScreen) {
  ShowResult(1000, 297);
  RunFrame();
  SetHeadlessKey(KeyEnter, true);
  RunFrame();  // the frame's end turns Enter's counter from -1 to 0...
  RunFrame();  // ...and then to 1
  ASSERT_EQ(screen, Screen::Chase);
  ASSERT_EQ(chase.chaseFrame, 1300);
  RunFrame();
  EXPECT_EQ(screen, Screen::Setup);
  EXPECT_GT(WhitePixels(50, 20, 450, 60), 100) << "the setup heading drawn in that frame";
}

TEST_F(ChaseScreenTest, TitleWithoutItsImageIsBlackAndAnswersEnter) {
  screen = Screen::Title;
  RunFrame();
  const auto frame = PresentedFrame();
  EXPECT_EQ(std::count(frame.begin(), frame.end(), Color{0}), ScreenWidth * ScreenHeight);
  SetHeadlessKey(KeyEnter, true);
  for (int i = 0; i < 3; ++i) RunFrame();
  EXPECT_EQ(screen, Screen::Setup);
}

}  // namespace
