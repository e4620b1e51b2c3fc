#include "sim/thief_step.h"

#include "sim/directions.h"
#include "sim/distance.h"
#include "sim/escape.h"
#include "sim/kernels.h"
#include "sim/positions.h"
#include "sim/steering.h"
#include "sim/walls.h"

namespace {

const Reach DangerReach = MakeReach(DangerDistance);
const Reach PursuerDangerReach = MakeReach(PursuerDangerDistance);
const Reach ThreatReach = MakeReach(ThreatDistance);
const Reach PursuerThreatReach = MakeReach(PursuerThreatDistance);
static_assert(DangerDistance <= ThreatDistance && PursuerDangerDistance <= PursuerThreatDistance,
              "the threat scans look for danger among the threats");
const ThreatReaches Reaches{ThreatReach.maxUnroundedSum, PursuerThreatReach.maxUnroundedSum,
                            DangerReach.maxUnroundedSum, PursuerDangerReach.maxUnroundedSum};

// Free thieves' indices and the values each pass hands to the next.
struct ThiefPasses {
  int free[AgentCapacity];
  int count;
  float headings[AgentCapacity];
  DirectionCache directions;
  bool danger[AgentCapacity];
  WallZone zones[AgentCapacity];
  PaddedOfficers officers;
  PaddedThieves thieves;
  // Every free thief's threats, one after another: thief k's from first[k]
  // to first[k + 1], so that one call takes all the bearings of the frame;
  // the last scan may write a vector's length past them.
  int first[AgentCapacity + 1];
  alignas(VectorAlignment) double dy[AgentCapacity * AgentCapacity + LaneCapacity];
  alignas(VectorAlignment) double dx[AgentCapacity * AgentCapacity + LaneCapacity];
  alignas(VectorAlignment) float bearings[AgentCapacity * AgentCapacity];
};

// Too large for the stack of every platform; one per thread, as each
// thread runs its own chases. On a page boundary of its own: where it
// lay otherwise moved with every change to the program, and in some places
// the threat scans took half as long again.
alignas(PageSize) thread_local ThiefPasses passes;

void ListFree(const ChaseState& chase, ThiefPasses& p) {
  p.count = 0;
  for (int i = 0; i < chase.thiefCount; ++i) {
    if (chase.thieves[i].caught == 0) p.free[p.count++] = i;
  }
}

void Directions(const ChaseState& chase, ThiefPasses& p) {
  for (int k = 0; k < p.count; ++k) p.headings[k] = chase.thieves[p.free[k]].motion.heading;
  UpdateDirections(p.directions, p.free, p.headings, p.count);
}

// The threat scan one officer at a time, as the kernels' lanes take it:
// cheaper than a kernel's call for the few officers of most frames.
constexpr int FewOfficers = 2;

bool FewThreats(const PaddedOfficers& officers, int officerCount, float x, float y, int self, double* dy, double* dx,
                int& count) {
  bool danger = false;
  for (int k = 0; k < officerCount; ++k) {
    const double offsetX = officers.x[k] - static_cast<double>(x);
    const double offsetY = officers.y[k] - static_cast<double>(y);
    const double s = offsetX * offsetX + offsetY * offsetY;
    const bool pursuer = officers.target[k] == self;
    danger |= s <= Reaches.danger || (pursuer && s <= Reaches.pursuerDanger);
    if (!(s <= Reaches.threat || (pursuer && s <= Reaches.pursuerThreat))) continue;
    dy[count] = offsetY;
    dx[count] = offsetX;
    ++count;
  }
  return danger;
}

// Every free thief's threats and danger: the kernel takes them all in one
// call, and the few officers of most frames one thief at a time.
void ScanThreats(const ChaseState& chase, ThiefPasses& p) {
  GatherOfficers(chase, p.officers);
  if (chase.officerCount > FewOfficers) {
    GatherThieves(chase, p.thieves);
    ActiveKernels().threats(p.officers, chase.officerCount, p.thieves, Reaches, p.dy, p.dx, p.first, p.danger);
    return;
  }
  int threats = 0;
  for (int k = 0; k < p.count; ++k) {
    const int i = p.free[k];
    const Motion& thief = chase.thieves[i].motion;
    p.first[k] = threats;
    p.danger[k] = FewThreats(p.officers, chase.officerCount, thief.x, thief.y, i, p.dy, p.dx, threats);
  }
  p.first[p.count] = threats;
}

}  // namespace

// Each thief's step reads only its own record and the officers', and only
// the walls draw random numbers, so the thieves can go pass by pass: the
// walls in index order, then the escapes, then steering and moves.
void StepThieves(ChaseState& chase, RandomSource& random) {
  ThiefPasses& p = passes;
  ListFree(chase, p);
  for (int k = 0; k < p.count; ++k) p.zones[k] = ApplyWallsByQuadrant(chase.thieves[p.free[k]].motion, random);

  ScanThreats(chase, p);
  ActiveKernels().atan2(p.dy, p.dx, p.bearings, p.first[p.count]);
  for (int k = 0; k < p.count; ++k) {
    Motion& thief = chase.thieves[p.free[k]].motion;
    thief.heading = EscapeHeading(p.bearings + p.first[k], p.first[k + 1] - p.first[k], thief.heading, p.zones[k]);
  }

  Directions(chase, p);
  for (int k = 0; k < p.count; ++k) {
    const int i = p.free[k];
    Motion& thief = chase.thieves[i].motion;
    Steer(thief, p.danger[k] ? UrgentFactor : RelaxedFactor, p.directions.dirX[i], p.directions.dirY[i]);
    Move(thief);
  }
}
