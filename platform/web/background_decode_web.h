// The page's stand-in for a decoding thread.
#pragma once

namespace platform {

// Decodes the long sounds under way, chunk by chunk, until the page's clock
// (emscripten_get_now) reaches the deadline or none is left; each sound that
// ends goes into the mixer.
void DecodeUntil(double deadlineMs);

}  // namespace platform
