// The millisecond clock behind NowMs and Sleep: the system's monotonic clock,
// or a virtual one in headless runs.
#pragma once

#include <ctime>

namespace platform {

// NowMs and Sleep must share one clock, or the frame pacing drifts.
constexpr clockid_t SystemClock = CLOCK_MONOTONIC;

inline timespec SystemNow() {
  timespec now{};
  clock_gettime(SystemClock, &now);
  return now;
}

// Virtual: starts at 0 and moves only when told. Real: follows the system.
void UseVirtualClock(bool isVirtual);

}  // namespace platform
