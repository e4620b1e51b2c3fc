// Sleeping in the browser: the frame loop stays as it is and yields to the
// page (Asyncify), which draws, plays and handles keys meanwhile.
#include <emscripten.h>

#include "platform/clock.h"

namespace platform {

void SleepOnSystemClock(int ms) { emscripten_sleep(static_cast<unsigned>(ms)); }

}  // namespace platform
