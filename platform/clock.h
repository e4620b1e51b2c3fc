// The millisecond clock behind NowMs and Sleep: the system's monotonic clock,
// or a virtual one in headless runs.
#pragma once

namespace platform {

// Virtual: starts at 0 and moves only when told. Real: follows the system.
void UseVirtualClock(bool isVirtual);

}  // namespace platform
