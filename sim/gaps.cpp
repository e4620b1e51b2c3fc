#include "sim/gaps.h"

#include <algorithm>
#include <functional>

namespace {

// Most lists are this short or shorter, and sort fastest by insertion:
// std::sort's set-up costs more than sorting a few bearings.
constexpr int ShortList = 16;

// Equal bearings are interchangeable, so any sort yields the order an
// exchange sort would.
void SortDescending(float bearings[], int count) {
  if (count > ShortList) {
    std::sort(bearings, bearings + count, std::greater<>());
    return;
  }
  for (int k = 1; k < count; ++k) {
    const float b = bearings[k];
    int m = k;
    for (; m > 0 && bearings[m - 1] < b; --m) bearings[m] = bearings[m - 1];
    bearings[m] = b;
  }
}

}  // namespace

// Gap k is the empty sector from bearing k towards smaller angles; the last
// one wraps around through 0.
void ChooseGapsSorted(float bearings[], int count, Gap& best, Gap& runnerUp) {
  SortDescending(bearings, count);
  for (int k = 0; k < count - 1; ++k) {
    Consider(static_cast<float>(static_cast<double>(bearings[k]) - bearings[k + 1]), bearings[k], best, runnerUp);
  }
  const float wrappedFirst = static_cast<float>(bearings[0] - TwoPi);
  const float last = bearings[count - 1];
  Consider(static_cast<float>(static_cast<double>(last) - wrappedFirst), last, best, runnerUp);
}
