// The nearest-rank percentile of a benchmark's samples.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

// The sample at `fraction` (0..1) of the sorted samples, the nearer one
// between two; the samples must not be empty.
inline double Percentile(std::vector<double> values, double fraction) {
  std::sort(values.begin(), values.end());
  return values[static_cast<std::size_t>(std::lround(fraction * static_cast<double>(values.size() - 1)))];
}
