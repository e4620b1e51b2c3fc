#include "sim/pursuit.h"

#include <cmath>
#include <limits>

#include "sim/angles.h"
#include "sim/chase_state.h"
#include "sim/distance.h"
#include "sim/steering.h"
#include "sim/walls.h"

namespace {

const Reach SearchReach = MakeReach(250);
constexpr double FieldOfView = HalfPi;
// Farther than any two points of the field.
constexpr float StartBestDistance = 10000;

float BearingTo(const Motion& from, const Motion& to) {
  const float dx = static_cast<float>(static_cast<double>(to.x) - from.x);
  const float dy = static_cast<float>(static_cast<double>(to.y) - from.y);
  return static_cast<float>(std::atan2(static_cast<double>(dy), static_cast<double>(dx)));
}

}  // namespace

// The difference of the two angles is not wrapped into -PI..PI, so an
// officer moving left does not see a thief just across the ±PI seam.
void ChooseTarget(int j) {
  const Motion& officer = officers[j].motion;
  std::int32_t chosen = officers[j].target;
  float best = StartBestDistance;
  // Only a smaller sum of squares can root to a smaller distance: a cheap
  // test before the root.
  float bestSumOfSquares = std::numeric_limits<float>::infinity();
  const float motionAngle = static_cast<float>(
      std::atan2(static_cast<double>(officer.vy), static_cast<double>(officer.vx)));
  for (int i = 0; i < thiefCount; ++i) {
    if (thieves[i].caught != 0) continue;
    const float sumOfSquares = SumOfSquares(officer, thieves[i].motion);
    if (!IsWithin(sumOfSquares, SearchReach) || sumOfSquares >= bestSumOfSquares) continue;
    const float d = Root(sumOfSquares);
    if (d < best) {
      const float bearing = BearingTo(officer, thieves[i].motion);
      const float offset = static_cast<float>(static_cast<double>(motionAngle) - bearing);
      if (std::fabs(offset) < FieldOfView) {
        chosen = i;
        best = d;
        bestSumOfSquares = sumOfSquares;
      }
    }
  }
  officers[j].target = chosen;
}

void StepOfficers() {
  for (int j = 0; j < officerCount; ++j) {
    Motion& officer = officers[j].motion;
    ApplyWalls(officer);
    ChooseTarget(j);
    const std::int32_t target = officers[j].target;
    if (target != -1) officer.heading = BearingTo(officer, thieves[target].motion);
    Steer(officer, target != -1 ? UrgentFactor : RelaxedFactor);
    Move(officer);
  }
}
