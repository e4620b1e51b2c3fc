/*
 * Moves the officers one after another, finishing each before the next starts. Target choice scans
 * the free thieves with cheap distance tests first and takes a bearing only for a thief that would
 * beat the best so far. The chosen or kept target then sets the heading that steering follows.
 */
#include "sim/pursuit.h"

#include <limits>

#include "sim/distance.h"
#include "sim/exact_maths.h"
#include "sim/reference/reference_rules.h"
#include "sim/steering.h"

namespace reference {

namespace {

const Reach SearchReach = MakeReach(SearchDistance);
// Farther than any two points of the field.
constexpr float StartBestDistance = 10000;

float BearingTo(const Motion& from, const Motion& to) {
  const float dx = static_cast<float>(static_cast<double>(to.x) - from.x);
  const float dy = static_cast<float>(static_cast<double>(to.y) - from.y);
  return ExactAtan2(dy, dx);
}

}  // namespace

void ChooseTarget(ChaseState& chase, int j) {
  const Motion& officer = chase.officers[j].motion;
  // Starting from the current target keeps it when the scan finds nobody, even if that thief is
  // now beyond the search reach or out of view.
  std::int32_t chosen = chase.officers[j].target;
  float best = StartBestDistance;
  // Only a smaller sum of squares can root to a smaller distance: a cheap
  // test before the root.
  float bestSumOfSquares = std::numeric_limits<float>::infinity();
  const float motionAngle = ExactAtan2(officer.vy, officer.vx);
  for (int i = 0; i < chase.thiefCount; ++i) {
    if (chase.thieves[i].caught != 0) continue;
    const float sumOfSquares = SumOfSquares(officer, chase.thieves[i].motion);
    if (!IsWithin(sumOfSquares, SearchReach) || sumOfSquares >= bestSumOfSquares) continue;
    const float d = Root(sumOfSquares);
    // Different sums can round to the same root, so the strict test here leaves the lower index
    // chosen on a tie.
    if (d < best && InView(motionAngle, BearingTo(officer, chase.thieves[i].motion))) {
      chosen = i;
      best = d;
      bestSumOfSquares = sumOfSquares;
    }
  }
  chase.officers[j].target = chosen;
}

void StepOfficers(ChaseState& chase, RandomSource& random) {
  for (int j = 0; j < chase.officerCount; ++j) {
    Motion& officer = chase.officers[j].motion;
    // Walls come first because the target scan measures from the clamped position.
    ApplyWalls(officer, random);
    ChooseTarget(chase, j);
    const std::int32_t target = chase.officers[j].target;
    // Replaces any turn the walls just gave the heading.
    if (target != -1) officer.heading = BearingTo(officer, chase.thieves[target].motion);
    Steer(officer, target != -1 ? UrgentFactor : RelaxedFactor);
    Move(officer);
  }
}

}  // namespace reference
