/*
 * Recomputes cosines and sines only where a heading's bits changed: Update packs those agents at
 * the front of the cache's work arrays, makes one kernel call for them and spreads the results
 * back to dirX and dirY by agent.
 */
#include "sim/directions.h"

#include <cstring>

#include "sim/kernels.h"

namespace {

// Bits are compared, not values: 0.0 and -0.0 count as different headings, and a NaN with the same
// bits as unchanged.
std::uint64_t TagOf(float heading) {
  std::uint32_t bits;
  std::memcpy(&bits, &heading, sizeof bits);
  return std::uint64_t{1} << 32 | bits;
}

template <typename AgentOf>
void Update(DirectionCache& cache, AgentOf agentOf, const float headings[], int count) {
  int changed = 0;
  for (int k = 0; k < count; ++k) {
    const int agent = agentOf(k);
    const std::uint64_t tag = TagOf(headings[k]);
    if (cache.tag[agent] == tag) continue;
    cache.tag[agent] = tag;
    cache.changed[changed] = agent;
    cache.headings[changed] = headings[k];
    ++changed;
  }
  if (changed == 0) return;
  ActiveKernels().cosSin(cache.headings, cache.cosines, cache.sines, changed);
  // If agents 4, 7 and 9 are given and just 7 changed, changed[0] is 7 and cosines[0] goes to
  // dirX[7].
  for (int n = 0; n < changed; ++n) {
    cache.dirX[cache.changed[n]] = cache.cosines[n];
    cache.dirY[cache.changed[n]] = cache.sines[n];
  }
}

}  // namespace

void UpdateDirections(DirectionCache& cache, const int agents[], const float headings[], int count) {
  const auto listed = [agents](int k) { return agents[k]; };
  Update(cache, listed, headings, count);
}

void UpdateDirections(DirectionCache& cache, const float headings[], int count) {
  const auto inOrder = [](int k) { return k; };
  Update(cache, inOrder, headings, count);
}
