/*
 * A block of state words is refilled in one pass, then handed out one tempered word per draw.
 * Seeding marks the block as used up, so the next draw refills it first. SeedRandom and RandomUpTo
 * share one generator.
 */
#include "platform/random.h"

#include "platform/platform.h"

namespace {

constexpr int ShiftSize = 397;
constexpr std::uint32_t MatrixA = 0x9908b0dfU;
constexpr std::uint32_t UpperMask = 0x80000000U;
constexpr std::uint32_t LowerMask = 0x7fffffffU;
constexpr std::uint32_t DefaultSeed = 4357U;

std::uint32_t Mix(std::uint32_t upper, std::uint32_t lower, std::uint32_t shifted) {
  const std::uint32_t y = (upper & UpperMask) | (lower & LowerMask);
  return shifted ^ (y >> 1) ^ ((y & 1U) != 0 ? MatrixA : 0U);
}

RandomGenerator programGenerator;

}  // namespace

void RandomGenerator::Seed(std::uint32_t seed) {
  mt_[0] = seed;
  for (int i = 1; i < StateSize; ++i) {
    mt_[i] = 69069U * mt_[i - 1];
  }
  index_ = StateSize;
}

void RandomGenerator::Regenerate() {
  for (int k = 0; k < StateSize; ++k) {
    // Works in place, so ascending order matters: from k = 227 the shifted index wraps to 0 and
    // reads words already renewed.
    mt_[k] = Mix(mt_[k], mt_[(k + 1) % StateSize], mt_[(k + ShiftSize) % StateSize]);
  }
  index_ = 0;
}

std::uint32_t RandomGenerator::Next() {
  // An index of 625 means unseeded; Seed sets 624, which makes the next line refill.
  if (index_ > StateSize) Seed(DefaultSeed);
  if (index_ == StateSize) Regenerate();
  std::uint32_t y = mt_[index_++];
  y ^= y >> 11;
  y ^= (y << 7) & 0x9d2c5680U;
  y ^= (y << 15) & 0xefc60000U;
  y ^= y >> 18;
  return y;
}

int RandomGenerator::UpTo(int n) {
  // 64 bits hold the whole product. For n = 5, an output of 0x80000000 gives 3 and the highest
  // output gives 5.
  const std::uint64_t range = static_cast<std::uint64_t>(n) + 1U;
  return static_cast<int>((static_cast<std::uint64_t>(Next()) * range) >> 32);
}

void SeedRandom(std::uint32_t seed) { programGenerator.Seed(seed); }

int RandomUpTo(int n) { return programGenerator.UpTo(n); }
