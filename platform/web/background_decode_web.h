// The page's stand-in for a decoding thread.
#pragma once

namespace platform {

// Puts in place every long sound whose decoding the browser has finished;
// called while the frame loop sleeps.
void TakeFinishedDecodes();

}  // namespace platform
