// Sleeping in the browser: the frame loop stays as it is and yields to the
// page (Asyncify), which draws, plays and handles keys meanwhile. The start
// of each sleep decodes the long sounds under way, at most half of it and
// never long enough to keep the page's own work (a key, a load) waiting; the
// page keeps the rest.
#include <emscripten.h>

#include <algorithm>
#include <cmath>

#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/web/background_decode_web.h"

namespace platform {
namespace {

constexpr double DecodeSliceMs = 2.0;

}  // namespace

void SleepOnSystemClock(int ms) {
  const double start = emscripten_get_now();
  DecodeUntil(start + std::min(ms / 2.0, DecodeSliceMs));
  const double left = start + ms - emscripten_get_now();
  // Even with no time left the page gets its turn.
  emscripten_sleep(static_cast<unsigned>(std::lround(std::max(left, 0.0))));
}

}  // namespace platform
