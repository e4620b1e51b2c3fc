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
  double vx[AgentCapacity];
  double vy[AgentCapacity];
  float motionAngles[AgentCapacity];
  CandidateList candidates[AgentCapacity];
  // The candidate being tried, and the bearing to the target when this
  // frame chose it (NaN otherwise).
  std::int64_t trying[AgentCapacity];
  float targetBearing[AgentCapacity];
  // Officers still looking, and one bearing for each in a round.
  int looking[AgentCapacity];
  double dy[AgentCapacity];
  double dx[AgentCapacity];
  float bearings[AgentCapacity];
  PaddedThieves thieves;
};

// One per thread, as each thread runs its own chases.
thread_local OfficerPasses passes;

// The offset from one agent to another as the bearing takes it: each
// component rounded to single precision.
void OffsetTo(const Motion& from, const Motion& to, double& dy, double& dx) {
  dx = static_cast<float>(static_cast<double>(to.x) - from.x);
  dy = static_cast<float>(static_cast<double>(to.y) - from.y);
}

void MotionAngles(const ChaseState& chase, OfficerPasses& p) {
  for (int j = 0; j < chase.officerCount; ++j) {
    p.vx[j] = chase.officers[j].motion.vx;
    p.vy[j] = chase.officers[j].motion.vy;
  }
  ActiveKernels().atan2(p.vy, p.vx, p.motionAngles, chase.officerCount);
}

// The thief each officer chooses is the nearest one in view, the lowest
// index among equal distances (each rounded to single precision), so the
// officers try their candidates nearest first and stop at the first in
// view: in rounds, one candidate per officer still looking, all of a
// round's bearings in one call. An officer that sees none keeps its target.
void ChooseTargets(ChaseState& chase, OfficerPasses& p) {
  const Kernels& kernels = ActiveKernels();
  GatherThieves(chase, p.thieves);
  int looking = 0;
  for (int j = 0; j < chase.officerCount; ++j) {
    const Motion& officer = chase.officers[j].motion;
    kernels.candidates(p.thieves, officer.x, officer.y, officer.vx, officer.vy, SearchReach.maxUnroundedSum,
                       p.candidates[j]);
    p.targetBearing[j] = NAN;
    p.trying[j] = p.candidates[j].nearest;
    if (p.trying[j] != NoCandidate) p.looking[looking++] = j;
  }
  while (looking > 0) {
    for (int n = 0; n < looking; ++n) {
      const int j = p.looking[n];
      OffsetTo(chase.officers[j].motion, chase.thieves[CandidateIndex(p.trying[j])].motion, p.dy[n], p.dx[n]);
    }
    kernels.atan2(p.dy, p.dx, p.bearings, looking);
    int still = 0;
    for (int n = 0; n < looking; ++n) {
      const int j = p.looking[n];
      if (InView(p.motionAngles[j], p.bearings[n])) {
        chase.officers[j].target = CandidateIndex(p.trying[j]);
        p.targetBearing[j] = p.bearings[n];
        continue;
      }
      p.trying[j] = kernels.nextCandidate(p.candidates[j], p.trying[j]);
      if (p.trying[j] != NoCandidate) p.looking[still++] = j;
    }
    looking = still;
  }
}

// Each officer with a target heads straight at it.
void HeadForTargets(ChaseState& chase, OfficerPasses& p) {
  int kept = 0;
  for (int j = 0; j < chase.officerCount; ++j) {
    const std::int32_t target = chase.officers[j].target;
    if (target == -1 || !std::isnan(p.targetBearing[j])) continue;
    OffsetTo(chase.officers[j].motion, chase.thieves[target].motion, p.dy[kept], p.dx[kept]);
    p.looking[kept++] = j;
  }
  ActiveKernels().atan2(p.dy, p.dx, p.bearings, kept);
  for (int n = 0; n < kept; ++n) p.targetBearing[p.looking[n]] = p.bearings[n];
  for (int j = 0; j < chase.officerCount; ++j) {
    OfficerRecord& officer = chase.officers[j];
    if (officer.target != -1) officer.motion.heading = p.targetBearing[j];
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
  Directions(chase, p);
  for (int j = 0; j < chase.officerCount; ++j) {
    ApplyWalls(chase.officers[j].motion, p.directions.dirX[j], p.directions.dirY[j], random);
  }
  MotionAngles(chase, p);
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
