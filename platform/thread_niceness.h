// Niceness for the platform's own threads. Linux gives each thread its own,
// so they make way for the game's thread where processors are short.
#pragma once

namespace platform {

// The start's helpers (the font lookup, the preloads): needed by the first
// frame, but the window comes first.
constexpr int StartHelperNiceness = 5;
// Background decodes: nothing plays them for seconds.
constexpr int BackgroundNiceness = 10;

// For the calling thread only.
void SetThreadNiceness(int niceness);

}  // namespace platform
