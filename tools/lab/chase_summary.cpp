/*
 * Splits the outcomes into ended and not ended, tracking the longest in seed order, then sorts the
 * times, which Median and NearestRank rely on.
 */
#include "tools/lab/chase_summary.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "tools/lab/lab_chase.h"

namespace {

// The smallest value with at least `percent` of all values at or below it.
double NearestRank(const std::vector<double>& sorted, double percent) {
  // For 25 values the 10th percentile has rank ceil(2.5) = 3, the third smallest. Ranks count from
  // 1, hence the floor of 1 and the step back.
  const auto rank = static_cast<std::size_t>(std::ceil(percent / 100 * static_cast<double>(sorted.size())));
  return sorted[std::max<std::size_t>(rank, 1) - 1];
}

double Median(const std::vector<double>& sorted) {
  const std::size_t n = sorted.size();
  return n % 2 == 1 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
}

}  // namespace

ChaseSummary Summarize(const SeedRange& seeds, const std::vector<ChaseOutcome>& results) {
  ChaseSummary summary;
  std::vector<double> times;
  for (std::size_t k = 0; k < results.size(); ++k) {
    const std::uint32_t seed = seeds.first + static_cast<std::uint32_t>(k);
    if (results[k].allCaughtFrame < 0) {
      summary.notEnded.push_back(seed);
      continue;
    }
    const double seconds = ChaseSeconds(results[k].allCaughtFrame);
    // A strict comparison, so the earlier seed is kept on a tie.
    if (times.empty() || seconds > summary.longest) {
      summary.longest = seconds;
      summary.longestSeed = seed;
    }
    times.push_back(seconds);
  }
  summary.ended = times.size();
  // Median and NearestRank would index an empty vector.
  if (times.empty()) return summary;

  std::sort(times.begin(), times.end());
  summary.median = Median(times);
  summary.mean = std::accumulate(times.begin(), times.end(), 0.0) / static_cast<double>(times.size());
  summary.p10 = NearestRank(times, 10);
  summary.p90 = NearestRank(times, 90);
  return summary;
}
