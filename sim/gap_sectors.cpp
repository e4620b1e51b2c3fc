/*
 * Finds the widest gap in one pass over the bearings: each sector keeps its lowest and highest
 * bearing and a bit in a 64-bit mask, and walking the set bits downwards yields the gaps between
 * occupied sectors.
 */
#include "sim/gap_sectors.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace {

constexpr float SectorScale = static_cast<float>(SectorCount / TwoPi);

}  // namespace

// A sector's bounds are set by its first bearing, so the bounds of empty
// sectors are never read.
bool ChooseGapsBySector(float bearings[], int count, Gap& best, Gap& runnerUp) {
  float lowest[SectorCount];
  float highest[SectorCount];
  std::uint64_t filled = 0;
  for (int k = 0; k < count; ++k) {
    const float b = Wrapped(bearings[k]);
    bearings[k] = b;
    // A bearing that rounds up to a full turn could index sector 64, so it is held to 63.
    const int j = std::min(static_cast<int>(b * SectorScale), SectorCount - 1);
    const std::uint64_t bit = std::uint64_t{1} << j;
    const bool first = (filled & bit) == 0;
    lowest[j] = first ? b : std::min(lowest[j], b);
    highest[j] = first ? b : std::max(highest[j], b);
    filled |= bit;
  }
  // Needs at least one bearing: an empty mask would give index -1.
  int j = std::bit_width(filled) - 1;
  const float wrappedFirst = static_cast<float>(highest[j] - TwoPi);
  float upper = lowest[j];
  filled &= ~(std::uint64_t{1} << j);
  while (filled != 0) {
    j = std::bit_width(filled) - 1;
    filled &= ~(std::uint64_t{1} << j);
    Consider(static_cast<float>(static_cast<double>(upper) - highest[j]), upper, best, runnerUp);
    upper = lowest[j];
  }
  Consider(static_cast<float>(static_cast<double>(upper) - wrappedFirst), upper, best, runnerUp);
  return best.width > SectorLimit;
}
