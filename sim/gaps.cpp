#include "sim/gaps.h"

#include <algorithm>
#include <functional>

#include "sim/chase_state.h"

namespace {

// Equal bearings are interchangeable, so any sort yields the order an
// exchange sort would.
void SortDescending(float bearings[], int count) { std::sort(bearings, bearings + count, std::greater<>()); }

// Gap k is the empty sector from bearing k towards smaller angles; the last
// one wraps around through 0.
void MeasureGaps(const float bearings[], int count, float gaps[]) {
  for (int k = 0; k < count - 1; ++k) {
    gaps[k] = static_cast<float>(static_cast<double>(bearings[k]) - bearings[k + 1]);
  }
  const float wrappedFirst = static_cast<float>(bearings[0] - TwoPi);
  gaps[count - 1] = static_cast<float>(static_cast<double>(bearings[count - 1]) - wrappedFirst);
}

}  // namespace

void ChooseGapsSorted(float bearings[], int count, Gap& best, Gap& runnerUp) {
  float gaps[AgentCapacity];
  SortDescending(bearings, count);
  MeasureGaps(bearings, count, gaps);
  for (int k = 0; k < count; ++k) Consider(gaps[k], bearings[k], best, runnerUp);
}
