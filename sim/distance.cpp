#include "sim/distance.h"

#include <limits>

Reach MakeReach(double bound) {
  constexpr float Up = std::numeric_limits<float>::infinity();
  float s = static_cast<float>(bound * bound);
  while (Root(s) > bound) s = std::nextafter(s, 0.0f);
  while (Root(std::nextafter(s, Up)) <= bound) s = std::nextafter(s, Up);
  return {bound, s};
}
