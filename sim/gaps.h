// The gaps between the bearings of the officers that threaten a thief.
#pragma once

#include "sim/angles.h"

// An empty sector below a bearing: its width and the heading through its
// middle.
struct Gap {
  float width;
  float heading;
};

// A bearing into [0, 2PI).
inline float Wrapped(float bearing) { return bearing < 0 ? static_cast<float>(bearing + TwoPi) : bearing; }

// The gap of the given width below the bearing `upper` takes the lead when
// wider than the best so far. The runner-up is the record the widest gap
// displaced, not the second widest gap.
inline void Consider(float width, float upper, Gap& best, Gap& runnerUp) {
  if (width > best.width) {
    runnerUp = best;
    best.width = width;
    best.heading = static_cast<float>(upper - width * 0.5);
  }
}

// Considers every gap of wrapped bearings sorted from the largest down, in
// that order, the one wrapping round through 0 last.
void ConsiderSortedGaps(const float bearings[], int count, Gap& best, Gap& runnerUp);

// Sorts the wrapped bearings from the largest down, then considers their
// gaps.
void ChooseGapsSorted(float bearings[], int count, Gap& best, Gap& runnerUp);
