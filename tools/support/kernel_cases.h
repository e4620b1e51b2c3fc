// Inputs for checking the bulk kernels against glibc: random ones over
// every range and the awkward ones (near rounding midpoints, zeros, signs,
// axes, equal components, tiny, huge, infinite and NaN). Shared by the unit
// test and the longer check of `make bench`.
#pragma once

#include <cstdint>
#include <vector>

#include "sim/kernels.h"

struct Atan2Inputs {
  std::vector<double> y;
  std::vector<double> x;
};

// The fixed awkward cases and `randomCount` random ones drawn from `seed`.
Atan2Inputs MakeAtan2Inputs(std::uint64_t seed, std::size_t randomCount);
std::vector<float> MakeHeadings(std::uint64_t seed, std::size_t randomCount);

// Inputs whose kernel result differs in any bit from float(glibc), NaNs
// counting as equal, with the kernels fed in batches of 1 to 17 lanes.
std::size_t Atan2Mismatches(const Kernels& kernels, const Atan2Inputs& inputs);
std::size_t CosSinMismatches(const Kernels& kernels, const std::vector<float>& headings);
