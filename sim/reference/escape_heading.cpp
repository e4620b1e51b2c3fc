#include <algorithm>
#include <functional>

#include "sim/distance.h"
#include "sim/escape.h"
#include "sim/exact_maths.h"
#include "sim/gaps.h"
#include "sim/reference/reference_rules.h"

namespace reference {

namespace {

const Reach ThreatReach = MakeReach(ThreatDistance);
const Reach PursuerThreatReach = MakeReach(PursuerThreatDistance);

bool Threatens(const ChaseState& chase, int k, int i, float sumOfSquares) {
  return (chase.officers[k].target == i && IsWithin(sumOfSquares, PursuerThreatReach)) ||
         IsWithin(sumOfSquares, ThreatReach);
}

// Bearings in [0, 2PI) from thief i towards each officer that threatens it.
int ThreatBearings(const ChaseState& chase, int i, float bearings[]) {
  const Motion& thief = chase.thieves[i].motion;
  int count = 0;
  for (int k = 0; k < chase.officerCount; ++k) {
    const Motion& officer = chase.officers[k].motion;
    // The offset stays in double precision here, whereas the officers' BearingTo rounds each
    // component to float first.
    const double dx = static_cast<double>(officer.x) - thief.x;
    const double dy = static_cast<double>(officer.y) - thief.y;
    if (!Threatens(chase, k, i, SumOfSquares(dx, dy))) continue;
    // At most one entry per officer, so the caller's array needs room for officerCount values.
    bearings[count++] = Wrapped(ExactAtan2(dy, dx));
  }
  return count;
}

}  // namespace

void EscapeHeading(ChaseState& chase, int i, WallZone zone) {
  float bearings[AgentCapacity];
  const int count = ThreatBearings(chase, i, bearings);
  if (count == 0) return;

  Motion& thief = chase.thieves[i].motion;
  Gap best{0, thief.heading};
  Gap runnerUp{0, thief.heading};
  std::sort(bearings, bearings + count, std::greater<>());
  ConsiderSortedGaps(bearings, count, best, runnerUp);
  thief.heading = AwayFromWalls(best, runnerUp, zone);
}

}  // namespace reference
