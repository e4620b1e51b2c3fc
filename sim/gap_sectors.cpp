#include "sim/gap_sectors.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>

namespace {

constexpr float SectorScale = static_cast<float>(SectorCount / TwoPi);
constexpr float Infinity = std::numeric_limits<float>::infinity();

// The bearings are wrapped and given their sectors four at a time, in
// whatever vectors the processor has, before the sectors are filled.
constexpr int Lanes = 4;
using Floats = float __attribute__((vector_size(Lanes * sizeof(float))));
using Doubles = double __attribute__((vector_size(Lanes * sizeof(double))));
using Ints = std::int32_t __attribute__((vector_size(Lanes * sizeof(std::int32_t))));

int SectorOf(float wrapped) { return std::min(static_cast<int>(wrapped * SectorScale), SectorCount - 1); }

// Wraps each bearing as Wrapped() does and gives its sector.
void WrapIntoSectors(float bearings[], int count, std::int32_t sectors[]) {
  int k = 0;
  for (; k + Lanes <= count; k += Lanes) {
    Floats b;
    std::memcpy(&b, bearings + k, sizeof b);
    const Floats turned = __builtin_convertvector(__builtin_convertvector(b, Doubles) + TwoPi, Floats);
    const Floats wrapped = b < 0 ? turned : b;
    const Ints j = __builtin_convertvector(wrapped * SectorScale, Ints);
    const Ints sector = j < SectorCount - 1 ? j : SectorCount - 1;
    std::memcpy(bearings + k, &wrapped, sizeof wrapped);
    std::memcpy(sectors + k, &sector, sizeof sector);
  }
  for (; k < count; ++k) {
    bearings[k] = Wrapped(bearings[k]);
    sectors[k] = SectorOf(bearings[k]);
  }
}

// The bounds of the sectors of some of the bearings. A sector's bounds are
// set by its first bearing, so the bounds of empty sectors are never read.
struct SectorBounds {
  float lowest[SectorCount];
  float highest[SectorCount];
  std::uint64_t filled = 0;

  void Add(float b, int j) {
    const std::uint64_t bit = std::uint64_t{1} << j;
    const bool first = (filled & bit) == 0;
    lowest[j] = first ? b : std::min(lowest[j], b);
    highest[j] = first ? b : std::max(highest[j], b);
    filled |= bit;
  }

  // Infinities where sector j is empty.
  float Lowest(int j) const { return (filled >> j & 1) != 0 ? lowest[j] : Infinity; }
  float Highest(int j) const { return (filled >> j & 1) != 0 ? highest[j] : -Infinity; }
};

}  // namespace

// Neighbouring bearings often share a sector, and each would wait for the
// bounds the one before stored there: the even and the odd bearings have
// bounds of their own, so that two such waits overlap.
bool ChooseGapsBySector(float bearings[], int count, Gap& best, Gap& runnerUp) {
  std::int32_t sectors[AgentCapacity];
  WrapIntoSectors(bearings, count, sectors);
  SectorBounds even;
  SectorBounds odd;
  int k = 0;
  for (; k + 1 < count; k += 2) {
    even.Add(bearings[k], sectors[k]);
    odd.Add(bearings[k + 1], sectors[k + 1]);
  }
  if (k < count) even.Add(bearings[k], sectors[k]);
  const auto lowest = [&](int j) { return std::min(even.Lowest(j), odd.Lowest(j)); };
  const auto highest = [&](int j) { return std::max(even.Highest(j), odd.Highest(j)); };

  std::uint64_t filled = even.filled | odd.filled;
  int j = std::bit_width(filled) - 1;
  const float wrappedFirst = static_cast<float>(highest(j) - TwoPi);
  float upper = lowest(j);
  filled &= ~(std::uint64_t{1} << j);
  while (filled != 0) {
    j = std::bit_width(filled) - 1;
    filled &= ~(std::uint64_t{1} << j);
    Consider(static_cast<float>(static_cast<double>(upper) - highest(j)), upper, best, runnerUp);
    upper = lowest(j);
  }
  Consider(static_cast<float>(static_cast<double>(upper) - wrappedFirst), upper, best, runnerUp);
  return best.width > SectorLimit;
}
