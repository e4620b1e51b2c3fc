#include "sim/pursuit.h"

#include <cmath>
#include <cstdint>

#include "sim/directions.h"
#include "sim/distance.h"
#include "sim/kernels.h"
#include "sim/positions.h"
#include "sim/steering.h"
#include "sim/walls.h"

namespace {

const Reach SearchReach = MakeReach(SearchDistance);

// What each pass of the officers' step hands to the next, by officer.
struct OfficerPasses {
  float headings[AgentCapacity];
  DirectionCache directions;
  CandidateList candidates[AgentCapacity];
  // The candidate being tried, and the bearing to the target when this
  // frame chose it (NaN otherwise).
  std::int64_t trying[AgentCapacity];
  float targetBearing[AgentCapacity];
  // The frame's first bearings, all in one call: officer j's direction of
  // motion at j, then the bearing to each officer's nearest candidate at
  // nearestLane[j] and to the target it would keep at keptLane[j] (the
  // same lane when that is its nearest candidate; -1 for none).
  int nearestLane[AgentCapacity];
  int keptLane[AgentCapacity];
  double dy[3 * AgentCapacity];
  double dx[3 * AgentCapacity];
  float bearings[3 * AgentCapacity];
  // Officers still looking, and one bearing for each in a later round.
  int looking[AgentCapacity];
  double roundDy[AgentCapacity];
  double roundDx[AgentCapacity];
  float roundBearings[AgentCapacity];
  PaddedThieves thieves;
};

// One per thread, as each thread runs its own chases; on a page boundary
// of its own, as the thieves' passes are.
alignas(PageSize) thread_local OfficerPasses passes;

// The offset from one agent to another as the bearing takes it: each
// component rounded to single precision.
void OffsetTo(const Motion& from, const Motion& to, double& dy, double& dx) {
  dx = static_cast<float>(static_cast<double>(to.x) - from.x);
  dy = static_cast<float>(static_cast<double>(to.y) - from.y);
}

void FindCandidates(ChaseState& chase, OfficerPasses& p) {
  const Kernels& kernels = ActiveKernels();
  GatherThieves(chase, p.thieves);
  for (int j = 0; j < chase.officerCount; ++j) {
    const Motion& officer = chase.officers[j].motion;
    kernels.candidates(p.thieves, officer.x, officer.y, officer.vx, officer.vy, SearchReach.maxUnroundedSum,
                       p.candidates[j]);
  }
}

// Every bearing the officers surely or likely need, in one call: most
// officers see their nearest candidate, or keep their target.
void FirstBearings(const ChaseState& chase, OfficerPasses& p) {
  int lanes = chase.officerCount;
  for (int j = 0; j < chase.officerCount; ++j) {
    p.dy[j] = chase.officers[j].motion.vy;
    p.dx[j] = chase.officers[j].motion.vx;
  }
  for (int j = 0; j < chase.officerCount; ++j) {
    const std::int64_t nearest = p.candidates[j].nearest;
    p.nearestLane[j] = -1;
    if (nearest == NoCandidate) continue;
    p.nearestLane[j] = lanes;
    OffsetTo(chase.officers[j].motion, chase.thieves[CandidateIndex(nearest)].motion, p.dy[lanes], p.dx[lanes]);
    ++lanes;
  }
  for (int j = 0; j < chase.officerCount; ++j) {
    const std::int32_t target = chase.officers[j].target;
    const bool nearestIsTarget = p.nearestLane[j] != -1 && CandidateIndex(p.candidates[j].nearest) == target;
    p.keptLane[j] = nearestIsTarget ? p.nearestLane[j] : -1;
    if (target == -1 || nearestIsTarget) continue;
    p.keptLane[j] = lanes;
    OffsetTo(chase.officers[j].motion, chase.thieves[target].motion, p.dy[lanes], p.dx[lanes]);
    ++lanes;
  }
  ActiveKernels().atan2(p.dy, p.dx, p.bearings, lanes);
}

// The thief each officer chooses is the nearest one in view, the lowest
// index among equal distances (each rounded to single precision), so the
// officers try their candidates nearest first and stop at the first in
// view: in rounds, one candidate per officer still looking, all of a
// round's bearings in one call. An officer that sees none keeps its target.
void ChooseTargets(ChaseState& chase, OfficerPasses& p) {
  const Kernels& kernels = ActiveKernels();
  int looking = 0;
  for (int j = 0; j < chase.officerCount; ++j) {
    p.targetBearing[j] = NAN;
    p.trying[j] = p.candidates[j].nearest;
    if (p.trying[j] == NoCandidate) continue;
    p.roundBearings[looking] = p.bearings[p.nearestLane[j]];
    p.looking[looking++] = j;
  }
  while (looking > 0) {
    int still = 0;
    for (int n = 0; n < looking; ++n) {
      const int j = p.looking[n];
      if (InView(p.bearings[j], p.roundBearings[n])) {
        chase.officers[j].target = CandidateIndex(p.trying[j]);
        p.targetBearing[j] = p.roundBearings[n];
        continue;
      }
      p.trying[j] = kernels.nextCandidate(p.candidates[j], p.trying[j]);
      if (p.trying[j] != NoCandidate) p.looking[still++] = j;
    }
    looking = still;
    for (int n = 0; n < looking; ++n) {
      const int j = p.looking[n];
      OffsetTo(chase.officers[j].motion, chase.thieves[CandidateIndex(p.trying[j])].motion, p.roundDy[n], p.roundDx[n]);
    }
    if (looking > 0) kernels.atan2(p.roundDy, p.roundDx, p.roundBearings, looking);
  }
}

// Each officer with a target heads straight at it.
void HeadForTargets(ChaseState& chase, const OfficerPasses& p) {
  for (int j = 0; j < chase.officerCount; ++j) {
    OfficerRecord& officer = chase.officers[j];
    if (officer.target == -1) continue;
    officer.motion.heading = std::isnan(p.targetBearing[j]) ? p.bearings[p.keptLane[j]] : p.targetBearing[j];
  }
}

void Directions(const ChaseState& chase, OfficerPasses& p) {
  for (int j = 0; j < chase.officerCount; ++j) p.headings[j] = chase.officers[j].motion.heading;
  UpdateDirections(p.directions, p.headings, chase.officerCount);
}

}  // namespace

// Each officer's step reads only its own record and the thieves', and only
// the walls draw random numbers, so the officers can go pass by pass: the
// walls in index order, then targets, headings, steering and moves.
void StepOfficers(ChaseState& chase, RandomSource& random) {
  OfficerPasses& p = passes;
  for (int j = 0; j < chase.officerCount; ++j) ApplyWallsByQuadrant(chase.officers[j].motion, random);
  FindCandidates(chase, p);
  FirstBearings(chase, p);
  ChooseTargets(chase, p);
  HeadForTargets(chase, p);
  Directions(chase, p);
  for (int j = 0; j < chase.officerCount; ++j) {
    Motion& officer = chase.officers[j].motion;
    Steer(officer, chase.officers[j].target != -1 ? UrgentFactor : RelaxedFactor, p.directions.dirX[j],
          p.directions.dirY[j]);
    Move(officer);
  }
}
