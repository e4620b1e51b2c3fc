// Officers catching the thieves they pursue.
#pragma once

#include <cstdint>

#include "sim/chase_state.h"

// Each officer within 20 pixels of its target catches it: both stop, every
// officer pursuing that thief lets go of it, and a random crash sound plays.
void ResolveCaptures();

// Who caught whom in the latest ResolveCaptures, in the order made, with the
// index into crashSounds that was played. Only ResolveCaptures knows which
// target a catching officer had, since it clears that target; tools read
// this to report captures without replaying anything.
struct CaptureRecord {
  std::int32_t officer;
  std::int32_t thief;
  std::int32_t crashSound;
};
extern CaptureRecord latestCaptures[AgentCapacity];
extern std::int32_t latestCaptureCount;
