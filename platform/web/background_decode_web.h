// The page's stand-in for a decoding thread.
#pragma once

namespace platform {

// Decodes the oldest sound still waiting, if any; called while the frame
// loop sleeps, once the frame before is on the canvas.
void DecodeNextPendingSound();

}  // namespace platform
