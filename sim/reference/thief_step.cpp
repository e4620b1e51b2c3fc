/*
 * Moves the free thieves one by one, each finishing its walls, escape, steering and move before
 * the next. Officers are only read, so the order matters just for the random draws at the walls.
 */
#include "sim/thief_step.h"

#include "sim/distance.h"
#include "sim/reference/reference_rules.h"
#include "sim/steering.h"

namespace reference {

namespace {

const Reach DangerReach = MakeReach(DangerDistance);
const Reach PursuerDangerReach = MakeReach(PursuerDangerDistance);

}  // namespace

bool IsInDanger(const ChaseState& chase, int i) {
  for (int k = 0; k < chase.officerCount; ++k) {
    const float sumOfSquares = SumOfSquares(chase.officers[k].motion, chase.thieves[i].motion);
    if (IsWithin(sumOfSquares, DangerReach)) return true;
    // At 150 pixels the sum is 22500: beyond 100 squared, within 200 squared, so only the thief's
    // own pursuer counts.
    if (chase.officers[k].target == i && IsWithin(sumOfSquares, PursuerDangerReach)) return true;
  }
  return false;
}

void StepThieves(ChaseState& chase, RandomSource& random) {
  for (int i = 0; i < chase.thiefCount; ++i) {
    if (chase.thieves[i].caught != 0) continue;
    Motion& thief = chase.thieves[i].motion;
    const WallZone zone = ApplyWalls(thief, random);
    EscapeHeading(chase, i, zone);
    Steer(thief, IsInDanger(chase, i) ? UrgentFactor : RelaxedFactor);
    Move(thief);
  }
}

}  // namespace reference
