#include "sim/thief_step.h"

#include "sim/chase_state.h"
#include "sim/distance.h"
#include "sim/escape.h"
#include "sim/kernels.h"
#include "sim/positions.h"
#include "sim/steering.h"
#include "sim/walls.h"

namespace {

const Reach DangerReach = MakeReach(100);
const Reach PursuerDangerReach = MakeReach(200);

// Free thieves' indices and the values each pass hands to the next.
struct ThiefPasses {
  int free[AgentCapacity];
  int count;
  float headings[AgentCapacity];
  float dirX[AgentCapacity];
  float dirY[AgentCapacity];
  bool danger[AgentCapacity];
  WallZone zones[AgentCapacity];
};

void ListFree(ThiefPasses& p) {
  p.count = 0;
  for (int i = 0; i < thiefCount; ++i) {
    if (thieves[i].caught == 0) p.free[p.count++] = i;
  }
}

void Directions(ThiefPasses& p) {
  for (int k = 0; k < p.count; ++k) p.headings[k] = thieves[p.free[k]].motion.heading;
  ActiveKernels().cosSin(p.headings, p.dirX, p.dirY, p.count);
}

}  // namespace

bool IsInDanger(int i) {
  for (int k = 0; k < officerCount; ++k) {
    const float sumOfSquares = SumOfSquares(officers[k].motion, thieves[i].motion);
    if (IsWithin(sumOfSquares, DangerReach)) return true;
    if (officers[k].target == i && IsWithin(sumOfSquares, PursuerDangerReach)) return true;
  }
  return false;
}

// Each thief's step reads only its own record and the officers', and only
// the walls draw random numbers, so the thieves can go pass by pass: the
// walls in index order, then the escapes, then steering and moves.
void StepThieves() {
  static ThiefPasses p;
  ListFree(p);
  Directions(p);
  for (int k = 0; k < p.count; ++k) p.zones[k] = ApplyWalls(thieves[p.free[k]].motion, p.dirX[k], p.dirY[k]);

  static PaddedPositions officerPositions;
  GatherOfficers(officerPositions);
  for (int k = 0; k < p.count; ++k) {
    const int i = p.free[k];
    ThreatList threats;
    ScanThreats(i, officerPositions, DangerReach, PursuerDangerReach, threats);
    thieves[i].motion.heading = EscapeHeading(threats, thieves[i].motion.heading, p.zones[k]);
    p.danger[k] = threats.danger;
  }

  Directions(p);
  for (int k = 0; k < p.count; ++k) {
    Motion& thief = thieves[p.free[k]].motion;
    Steer(thief, p.danger[k] ? UrgentFactor : RelaxedFactor, p.dirX[k], p.dirY[k]);
    Move(thief);
  }
}
