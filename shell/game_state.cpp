#include "shell/game_state.h"

#include "shell/frame_clock.h"
#include "shell/keys.h"
#include "sim/chase_state.h"

Screen screen = Screen::Title;
std::int32_t cursorRow = 0;
std::int32_t bannerAlpha = 0;
std::int32_t blackoutAlpha = 0;

void ResetGame() {
  screen = Screen::Title;
  cursorRow = 0;
  bannerAlpha = 0;
  blackoutAlpha = 0;
  ResetChase();
  ResetKeys();
  frameClock = {0, 0};
}
