// Inputs for checking the bulk kernels against glibc: random ones over
// every range and the awkward ones (near rounding midpoints, zeros, signs,
// axes, equal components, tiny, huge, infinite and NaN). Shared by the unit
// test and the longer check of `make bench`.
//
// The kernels give float(the exact value rounded to double). glibc's double
// is that rounding nearly always, but not always (its atan2 errs by up to
// about 0.51 of a double's last place): where float(glibc) differs from the
// kernel, quadruple precision judges which double is the exact value's
// rounding.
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

struct Comparison {
  // Inputs whose kernel result differs in any bit from float(the exact
  // value rounded to double), NaNs counting as equal.
  std::size_t mismatches;
  // Inputs where glibc's double is not the exact value's rounding and its
  // float differs, so the kernel rightly differs from float(glibc).
  std::size_t glibcMisrounded;
};

// The kernels fed in batches of 1 to 17 lanes.
Comparison CompareAtan2(const Kernels& kernels, const Atan2Inputs& inputs);
Comparison CompareCosSin(const Kernels& kernels, const std::vector<float>& headings);
