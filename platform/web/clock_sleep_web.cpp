// Sleeping in the browser: the frame loop stays as it is and yields to the
// page (Asyncify), which draws, plays and handles keys meanwhile. A sound
// left to decode later decodes after the yield, so the frame before it is
// already on the page.
#include <emscripten.h>

#include "platform/clock.h"
#include "platform/web/background_decode_web.h"

namespace platform {

void SleepOnSystemClock(int ms) {
  emscripten_sleep(static_cast<unsigned>(ms));
  DecodeNextPendingSound();
}

}  // namespace platform
