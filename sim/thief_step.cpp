#include "sim/thief_step.h"

#include "sim/chase_state.h"
#include "sim/distance.h"
#include "sim/escape.h"
#include "sim/steering.h"
#include "sim/walls.h"

namespace {

const Reach DangerReach = MakeReach(100);
const Reach PursuerDangerReach = MakeReach(200);

}  // namespace

bool IsInDanger(int i) {
  for (int k = 0; k < officerCount; ++k) {
    const float sumOfSquares = SumOfSquares(officers[k].motion, thieves[i].motion);
    if (IsWithin(sumOfSquares, DangerReach)) return true;
    if (officers[k].target == i && IsWithin(sumOfSquares, PursuerDangerReach)) return true;
  }
  return false;
}

void StepThieves() {
  for (int i = 0; i < thiefCount; ++i) {
    if (thieves[i].caught != 0) continue;
    Motion& thief = thieves[i].motion;
    const WallZone zone = ApplyWalls(thief);
    EscapeHeading(i, zone);
    Steer(thief, IsInDanger(i) ? UrgentFactor : RelaxedFactor);
    Move(thief);
  }
}
