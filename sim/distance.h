// Distances as every rule of the chase measures them: the sum of squares and
// the root each rounded to single precision.
#pragma once

#include <cmath>

#include "sim/chase_state.h"

inline float SumOfSquares(double dx, double dy) { return static_cast<float>(dx * dx + dy * dy); }

inline float SumOfSquares(const Motion& a, const Motion& b) {
  return SumOfSquares(static_cast<double>(a.x) - b.x, static_cast<double>(a.y) - b.y);
}

inline float Root(float sumOfSquares) { return static_cast<float>(std::sqrt(static_cast<double>(sumOfSquares))); }

inline float Length(double dx, double dy) { return Root(SumOfSquares(dx, dy)); }

// An inclusive distance bound. Rounding keeps order, so Root(s) <= bound
// holds exactly for the sums of squares s up to one largest value; testing
// against that value gives the same answer without taking the root.
struct Reach {
  double bound;
  float maxSumOfSquares;
  // The largest double sum of squares that rounds to at most
  // maxSumOfSquares: the same test on the sum before its rounding.
  double maxUnroundedSum;
};

Reach MakeReach(double bound);

inline bool IsWithin(float sumOfSquares, const Reach& reach) { return sumOfSquares <= reach.maxSumOfSquares; }
