// MT19937 with the 1998 reference seeding (mt[i] = 69069 × mt[i-1]), so a
// seed replays the same chase everywhere. Unseeded it behaves as seed 4357.
#include <array>
#include <cstdint>

#include "platform/platform.h"
#include "sim/random.h"  // the simulation declares the same RandomUpTo

namespace {

constexpr int StateSize = 624;
constexpr int ShiftSize = 397;
constexpr std::uint32_t MatrixA = 0x9908b0dfU;
constexpr std::uint32_t UpperMask = 0x80000000U;
constexpr std::uint32_t LowerMask = 0x7fffffffU;
constexpr std::uint32_t DefaultSeed = 4357U;

struct Twister {
  std::array<std::uint32_t, StateSize> mt{};
  int index = StateSize + 1;  // not seeded yet
};

Twister twister;

void Seed(std::uint32_t seed) {
  twister.mt[0] = seed;
  for (int i = 1; i < StateSize; ++i) {
    twister.mt[i] = 69069U * twister.mt[i - 1];
  }
  twister.index = StateSize;
}

std::uint32_t Mix(std::uint32_t upper, std::uint32_t lower, std::uint32_t shifted) {
  const std::uint32_t y = (upper & UpperMask) | (lower & LowerMask);
  return shifted ^ (y >> 1) ^ ((y & 1U) != 0 ? MatrixA : 0U);
}

void Regenerate() {
  auto& mt = twister.mt;
  for (int k = 0; k < StateSize; ++k) {
    mt[k] = Mix(mt[k], mt[(k + 1) % StateSize], mt[(k + ShiftSize) % StateSize]);
  }
  twister.index = 0;
}

std::uint32_t Next() {
  if (twister.index > StateSize) Seed(DefaultSeed);
  if (twister.index == StateSize) Regenerate();
  std::uint32_t y = twister.mt[twister.index++];
  y ^= y >> 11;
  y ^= (y << 7) & 0x9d2c5680U;
  y ^= (y << 15) & 0xefc60000U;
  y ^= y >> 18;
  return y;
}

}  // namespace

void SeedRandom(std::uint32_t seed) { Seed(seed); }

int RandomUpTo(int n) {
  const std::uint64_t range = static_cast<std::uint64_t>(n) + 1U;
  return static_cast<int>((static_cast<std::uint64_t>(Next()) * range) >> 32);
}
