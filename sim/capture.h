// Officers catching the thieves they pursue.
#pragma once

#include <cstdint>

#include "sim/chase_state.h"

// A capture picks one of this many crash sounds at random.
constexpr std::int32_t CrashSoundCount = 4;

// Each officer within 20 pixels of its target catches it: both stop, every
// officer pursuing that thief lets go of it, and one random draw picks the
// capture's crash sound, which the chase screen then plays.
void ResolveCaptures();

// Who caught whom in the latest ResolveCaptures, in the order made, with the
// index of the crash sound drawn for it. Only ResolveCaptures knows which
// target a catching officer had, since it clears that target; the chase
// screen plays the sounds from this record and tools report captures with it.
struct CaptureRecord {
  std::int32_t officer;
  std::int32_t thief;
  std::int32_t crashSound;
};
extern CaptureRecord latestCaptures[AgentCapacity];
extern std::int32_t latestCaptureCount;
