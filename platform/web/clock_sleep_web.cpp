// Sleeping in the browser: the frame loop stays as it is and yields to the
// page (Asyncify), which draws, plays and handles keys meanwhile. Sounds
// that the browser has decoded meanwhile go into the mixer after the yield.
#include <emscripten.h>

#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/web/background_decode_web.h"

namespace platform {

void SleepOnSystemClock(int ms) {
  emscripten_sleep(static_cast<unsigned>(ms));
  TakeFinishedDecodes();
}

}  // namespace platform
