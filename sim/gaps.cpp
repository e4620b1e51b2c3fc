#include "sim/gaps.h"

#include <algorithm>
#include <array>
#include <functional>

namespace {

// Lists up to this long are sorted by a network of compare-exchanges,
// padded to 4, 8 or 16 entries: no branch on the bearings, where sorting
// by insertion mispredicted most of its comparisons.
constexpr int ShortList = 16;
// Padding sorts after every wrapped bearing.
constexpr float BelowEveryBearing = -1.0f;

struct Exchange {
  int high;
  int low;
};

template <int N>
struct Network {
  std::array<Exchange, N * N> exchanges{};
  int count = 0;
};

// Batcher's odd-even merge sort of N entries, N a power of two.
template <int N>
constexpr Network<N> OddEvenMergeSort() {
  Network<N> network;
  for (int p = 1; p < N; p *= 2) {
    for (int k = p; k >= 1; k /= 2) {
      for (int j = k % p; j + k < N; j += 2 * k) {
        for (int i = 0; i < k && i + j + k < N; ++i) {
          if ((i + j) / (2 * p) == (i + j + k) / (2 * p)) network.exchanges[network.count++] = {i + j, i + j + k};
        }
      }
    }
  }
  return network;
}

// Equal bearings have the same bits (no bearing is -0), so the order of
// equal entries cannot show.
template <int N>
void SortByNetwork(float bearings[], int count) {
  static constexpr Network<N> network = OddEvenMergeSort<N>();
  float v[N];
  for (int k = 0; k < N; ++k) v[k] = k < count ? bearings[k] : BelowEveryBearing;
#pragma GCC unroll 64
  for (int e = 0; e < network.count; ++e) {
    const Exchange x = network.exchanges[e];
    const float a = v[x.high];
    const float b = v[x.low];
    v[x.high] = std::max(a, b);
    v[x.low] = std::min(a, b);
  }
  for (int k = 0; k < count; ++k) bearings[k] = v[k];
}

// Equal bearings are interchangeable, so any sort yields the order an
// exchange sort would.
void SortDescending(float bearings[], int count) {
  if (count <= 1) return;
  if (count <= 4) return SortByNetwork<4>(bearings, count);
  if (count <= 8) return SortByNetwork<8>(bearings, count);
  if (count <= ShortList) return SortByNetwork<ShortList>(bearings, count);
  std::sort(bearings, bearings + count, std::greater<>());
}

}  // namespace

// Gap k is the empty sector from bearing k towards smaller angles; the last
// one wraps around through 0.
void ConsiderSortedGaps(const float bearings[], int count, Gap& best, Gap& runnerUp) {
  for (int k = 0; k < count - 1; ++k) {
    Consider(static_cast<float>(static_cast<double>(bearings[k]) - bearings[k + 1]), bearings[k], best, runnerUp);
  }
  const float wrappedFirst = static_cast<float>(bearings[0] - TwoPi);
  const float last = bearings[count - 1];
  Consider(static_cast<float>(static_cast<double>(last) - wrappedFirst), last, best, runnerUp);
}

void ChooseGapsSorted(float bearings[], int count, Gap& best, Gap& runnerUp) {
  SortDescending(bearings, count);
  ConsiderSortedGaps(bearings, count, best, runnerUp);
}
