// MT19937 with the 1998 reference seeding (mt[i] = 69069 × mt[i-1]), so a
// seed replays the same chase everywhere. The program's one generator stands
// behind RandomUpTo; tools that run chases side by side keep one each.
#pragma once

#include <array>
#include <cstdint>

class RandomGenerator {
 public:
  // Unseeded it behaves as seed 4357.
  RandomGenerator() = default;
  explicit RandomGenerator(std::uint32_t seed) { Seed(seed); }

  void Seed(std::uint32_t seed);
  // Uniform 0..n inclusive: high 32 bits of the output × (n + 1).
  int UpTo(int n);

 private:
  static constexpr int StateSize = 624;

  std::uint32_t Next();
  void Regenerate();

  std::array<std::uint32_t, StateSize> mt_{};
  int index_ = StateSize + 1;  // not seeded yet
};
