// What a batch of chases adds up to.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/lab/lab_chase.h"
#include "tools/lab/options.h"

struct ChaseSummary {
  std::uint64_t ended = 0;
  std::vector<std::uint32_t> notEnded;  // seeds
  // Chase times in seconds, over the chases that ended. Percentiles by
  // nearest rank; the median of an even count is the mean of the middle two.
  double median = 0;
  double mean = 0;
  double p10 = 0;
  double p90 = 0;
  double longest = 0;
  std::uint32_t longestSeed = 0;
};

// results[k] is the chase of seed seeds.first + k.
ChaseSummary Summarize(const SeedRange& seeds, const std::vector<ChaseOutcome>& results);
