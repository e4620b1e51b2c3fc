// A game controller through the real frame loop, headless, as SDL's virtual
// joystick: its buttons and stick act as the keys they stand for, with the
// same repeat, and it may be plugged in and out while the game runs.
#include <SDL.h>
#include <gtest/gtest.h>

#include <initializer_list>

#include "shell/game_state.h"
#include "shell/keys.h"
#include "tests/shell/game_driver.h"

namespace {

constexpr int StickPushed = 32767;

class ControllerFlow : public ::testing::Test {
 protected:
  void SetUp() override {
    game_.Frame();
    ASSERT_TRUE(PlugVirtualController());
  }

  // Held over two frame ends, released over one: the next frame takes it.
  void Press(SDL_GameControllerButton button) {
    for (const bool down : {true, true, false}) {
      SetVirtualControllerButton(button, down);
      game_.Frame();
    }
  }

  GameDriver game_;
};

TEST_F(ControllerFlow, DrivesTitleSetupChaseAndBackToTheTitle) {
  Press(SDL_CONTROLLER_BUTTON_A);
  game_.Frame();
  ASSERT_EQ(screen, Screen::Setup);
  Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  game_.Frame();
  EXPECT_EQ(cursorRow, 1);
  // The stick counts once pushed half-way, and repeats like a held key.
  SetVirtualControllerAxis(SDL_CONTROLLER_AXIS_LEFTX, -StickPushed / 3);
  for (int i = 0; i < 40; ++i) game_.Frame();
  EXPECT_EQ(chase.thiefCount, 20);
  SetVirtualControllerAxis(SDL_CONTROLLER_AXIS_LEFTX, StickPushed);
  for (int i = 0; i < 2 + 30; ++i) game_.Frame();
  EXPECT_EQ(chase.thiefCount, 22) << "once at the first frame, again 29 frames later";
  SetVirtualControllerAxis(SDL_CONTROLLER_AXIS_LEFTX, 0);
  SetVirtualControllerAxis(SDL_CONTROLLER_AXIS_LEFTY, StickPushed);
  game_.Frame();
  game_.Frame();
  SetVirtualControllerAxis(SDL_CONTROLLER_AXIS_LEFTY, 0);
  game_.Frame();
  game_.Frame();
  EXPECT_EQ(cursorRow, 2);
  Press(SDL_CONTROLLER_BUTTON_START);
  game_.Frame();
  ASSERT_EQ(screen, Screen::Chase);

  Press(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
  game_.Frame();
  EXPECT_EQ(watching.speed, 2);
  Press(SDL_CONTROLLER_BUTTON_Y);
  game_.Frame();
  EXPECT_TRUE(watching.paused);
  Press(SDL_CONTROLLER_BUTTON_B);
  game_.Frame();
  EXPECT_EQ(screen, Screen::Title);
  EXPECT_EQ(watching.speed, 1);
  EXPECT_FALSE(watching.paused);
}

TEST_F(ControllerFlow, BackOnTheTitleQuitsAndAControllerMayComeAndGo) {
  UnplugVirtualController();
  SetVirtualControllerButton(SDL_CONTROLLER_BUTTON_A, true);
  for (int i = 0; i < 5; ++i) game_.Frame();
  EXPECT_LT(keyFrames[KeyEnter], 0) << "nothing pressed while none is plugged in";
  ASSERT_TRUE(PlugVirtualController());
  SetVirtualControllerButton(SDL_CONTROLLER_BUTTON_BACK, true);
  game_.Frame();
  game_.Frame();
  SetVirtualControllerButton(SDL_CONTROLLER_BUTTON_BACK, false);
  EXPECT_FALSE(game_.Frame()) << "Back on the title ends the game, as Esc does";
}

}  // namespace
