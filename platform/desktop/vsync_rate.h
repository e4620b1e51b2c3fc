// Whether presenting a frame waits for the display's vertical retrace.
#pragma once

namespace platform {

// Only at 60 Hz, give or take 1 Hz: the game's frames then land one on each
// refresh. Displays report whole numbers, and a 59.94 Hz one may read 59 or
// 60. At any other rate (and at 0, which means unknown) the frame clock's
// sleeps alone hold 60 frames per second: waiting for a 50 Hz retrace would
// slow the chase, and at 75 or 144 Hz frames would land on an uneven grid.
bool WaitsForRetrace(double refreshHz);

}  // namespace platform
