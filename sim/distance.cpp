#include "sim/distance.h"

#include <limits>

Reach MakeReach(double bound) {
  constexpr float Up = std::numeric_limits<float>::infinity();
  constexpr double UpDouble = std::numeric_limits<double>::infinity();
  float s = static_cast<float>(bound * bound);
  while (Root(s) > bound) s = std::nextafter(s, 0.0f);
  while (Root(std::nextafter(s, Up)) <= bound) s = std::nextafter(s, Up);
  // Rounding keeps order, so the largest such sum lies next to the midpoint
  // between s and the float after it.
  double unrounded = (static_cast<double>(s) + std::nextafter(s, Up)) / 2;
  while (static_cast<float>(unrounded) > s) unrounded = std::nextafter(unrounded, 0.0);
  while (static_cast<float>(std::nextafter(unrounded, UpDouble)) <= s) unrounded = std::nextafter(unrounded, UpDouble);
  return {bound, s, unrounded};
}
