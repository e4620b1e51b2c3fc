// Esc through the real frame loop: it leaves a chase or the setup screen for
// the title within the frame that sees it, and on the title ends the game
// (on a web page, which cannot close, it does nothing there).
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

#include "present/asset_handles.h"
#include "shell/game_state.h"
#include "shell/keys.h"
#include "sim/chase_state.h"
#include "tests/shell/game_driver.h"

namespace {

// Past the countdown: the music plays.
constexpr int ChaseFramesBeforeEsc = 300;

struct EscapeCase {
  const char* name;
  Screen from;
  TitleEscape titleEscape;
  bool gameGoesOn;
};

void PrintTo(const EscapeCase& c, std::ostream* out) { *out << c.name; }

class EscapeFlow : public ::testing::TestWithParam<EscapeCase> {
 protected:
  EscapeFlow() : game_(GetParam().titleEscape) {}

  void ReachScreen(Screen target) {
    game_.Frame();
    title_ = CopyFrame();
    if (target == Screen::Title) return;
    game_.PressEnter();
    game_.Frame();
    game_.Press(KeyDown);
    game_.Frame();
    ASSERT_EQ(cursorRow, 1);
    if (target == Screen::Setup) return;
    game_.Press(KeyDown);
    game_.PressEnter();
    game_.Frame();
    ASSERT_EQ(screen, Screen::Chase);
    game_.FramesUntil([] { return chase.chaseFrame >= ChaseFramesBeforeEsc; }, ChaseFramesBeforeEsc);
  }

  GameDriver game_;
  std::vector<Color> title_;
};

TEST_P(EscapeFlow, LeavesForTheTitleOrEndsTheGame) {
  const EscapeCase& c = GetParam();
  chase.officerCount = 7;
  chase.thiefCount = 9;
  ASSERT_NO_FATAL_FAILURE(ReachScreen(c.from));
  ASSERT_EQ(screen, c.from);
  game_.Press(KeyEscape);
  const int escFrame = PresentedFrames();

  EXPECT_EQ(game_.Frame({KeyEscape}), c.gameGoesOn);
  if (!c.gameGoesOn) return;
  EXPECT_EQ(screen, Screen::Title);
  EXPECT_TRUE(CopyFrame() == title_) << "the title is not shown in the frame that took Esc";
  EXPECT_EQ(cursorRow, 0);
  EXPECT_EQ(chase.officerCount, 7);
  EXPECT_EQ(chase.thiefCount, 9);
  if (c.from == Screen::Chase) {
    EXPECT_EQ(chase.chaseFrame, 1) << "the frame counter starts again as after a chase";
    const std::vector<int> stops = game_.StopsOf(musicSound);
    EXPECT_NE(std::find(stops.begin(), stops.end(), escFrame), stops.end()) << "the music plays on";
  }
  // The Esc that brought the title, still held, does not end the game.
  EXPECT_TRUE(game_.Frame({KeyEscape}));
  EXPECT_EQ(screen, Screen::Title);
}

const EscapeCase Cases[] = {
    {"Title", Screen::Title, TitleEscape::Quits, false},
    {"Setup", Screen::Setup, TitleEscape::Quits, true},
    {"Chase", Screen::Chase, TitleEscape::Quits, true},
    {"TitleOfAPage", Screen::Title, TitleEscape::Ignored, true},
    {"ChaseOfAPage", Screen::Chase, TitleEscape::Ignored, true},
};

INSTANTIATE_TEST_SUITE_P(EachScreen, EscapeFlow, ::testing::ValuesIn(Cases),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
