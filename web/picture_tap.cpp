// What a tap on the page's picture stands for: the pause key while a chase
// runs, Enter everywhere else (the title, the setup screen, the result).
#include <emscripten.h>

#include "shell/game_state.h"
#include "shell/keys.h"

extern "C" EMSCRIPTEN_KEEPALIVE int murvello_picture_key() {
  const bool chaseRuns = screen == Screen::Chase && chase.allCaughtFrame == 0;
  return chaseRuns ? KeyP : KeyEnter;
}
