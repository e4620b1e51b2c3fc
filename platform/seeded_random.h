// The platform's generator as a chase's random source, one of its own for
// each chase: for tools and tests that run chases side by side.
#pragma once

#include <cstdint>

#include "platform/random.h"
#include "sim/random.h"

class SeededRandom final : public RandomSource {
 public:
  // Seeded as StartLibrary seeds the game's generator from the clock.
  explicit SeededRandom(std::uint32_t seed) : generator_(seed) {}
  int UpTo(int n) override { return generator_.UpTo(n); }

 private:
  RandomGenerator generator_;
};
