// Distances between agents as every rule of the chase measures them: the sum
// of squares and the root each rounded to single precision.
#pragma once

#include <cmath>

#include "sim/chase_state.h"

inline float Length(double dx, double dy) {
  const float sumOfSquares = static_cast<float>(dx * dx + dy * dy);
  return static_cast<float>(std::sqrt(static_cast<double>(sumOfSquares)));
}

inline float Distance(const Motion& a, const Motion& b) {
  return Length(static_cast<double>(a.x) - b.x, static_cast<double>(a.y) - b.y);
}
