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
  // Every free thief's threats, one after another: thief k's from first[k]
  // to first[k + 1], so that one call takes all the bearings of the frame;
  // the last scan may write a vector's length past them.
  int first[AgentCapacity + 1];
  double dy[AgentCapacity * AgentCapacity + LaneCapacity];
  double dx[AgentCapacity * AgentCapacity + LaneCapacity];
  float bearings[AgentCapacity * AgentCapacity];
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
  int threats = 0;
  for (int k = 0; k < p.count; ++k) {
    p.first[k] = threats;
    p.danger[k] = ScanThreats(p.free[k], officerPositions, DangerReach, PursuerDangerReach, p.dy, p.dx, threats);
  }
  p.first[p.count] = threats;
  ActiveKernels().atan2(p.dy, p.dx, p.bearings, threats);
  for (int k = 0; k < p.count; ++k) {
    Motion& thief = thieves[p.free[k]].motion;
    thief.heading = EscapeHeading(p.bearings + p.first[k], p.first[k + 1] - p.first[k], thief.heading, p.zones[k]);
  }

  Directions(p);
  for (int k = 0; k < p.count; ++k) {
    Motion& thief = thieves[p.free[k]].motion;
    Steer(thief, p.danger[k] ? UrgentFactor : RelaxedFactor, p.dirX[k], p.dirY[k]);
    Move(thief);
  }
}
