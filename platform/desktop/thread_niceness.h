// Niceness for the platform's own threads. Linux gives each thread its own,
// so they make way for the game's thread where processors are short.
#pragma once

namespace platform {

// Background decodes: nothing plays them for seconds. (The start's own
// helpers, the font lookup and the preloads, keep the game's niceness: below
// it they lose the processor to the X server while the window opens, and the
// first frame waits for them.)
constexpr int BackgroundNiceness = 10;

// For the calling thread only.
void SetThreadNiceness(int niceness);

}  // namespace platform
