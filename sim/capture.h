// Officers catching the thieves they pursue.
#pragma once

#include <cstdint>

#include "sim/chase_state.h"
#include "sim/random.h"

// A capture picks one of this many crash sounds at random.
constexpr std::int32_t CrashSoundCount = 4;

// Each officer within 20 pixels of its target catches it: both stop, every
// officer pursuing that thief lets go of it, and one random draw picks the
// capture's crash sound. Records the captures in latestCaptures.
void ResolveCaptures(ChaseState& chase, RandomSource& random);
