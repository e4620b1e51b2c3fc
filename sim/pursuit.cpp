#include "sim/pursuit.h"

#include <cmath>
#include <cstdint>

#include "sim/angles.h"
#include "sim/chase_state.h"
#include "sim/distance.h"
#include "sim/kernels.h"
#include "sim/positions.h"
#include "sim/steering.h"
#include "sim/walls.h"

namespace {

const Reach SearchReach = MakeReach(250);
constexpr double FieldOfView = HalfPi;

// What each pass of the officers' step hands to the next, by officer.
struct OfficerPasses {
  float headings[AgentCapacity];
  float dirX[AgentCapacity];
  float dirY[AgentCapacity];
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
};

// The offset from one agent to another as the bearing takes it: each
// component rounded to single precision.
void OffsetTo(const Motion& from, const Motion& to, double& dy, double& dx) {
  dx = static_cast<float>(static_cast<double>(to.x) - from.x);
  dy = static_cast<float>(static_cast<double>(to.y) - from.y);
}

// The difference of the two angles is not wrapped into -PI..PI, so an
// officer moving left does not see a thief just across the ±PI seam.
bool InView(float motionAngle, float bearing) {
  const float offset = static_cast<float>(static_cast<double>(motionAngle) - bearing);
  return std::fabs(offset) < FieldOfView;
}

void MotionAngles(OfficerPasses& p, int first, int last) {
  for (int j = first; j < last; ++j) {
    p.vx[j] = officers[j].motion.vx;
    p.vy[j] = officers[j].motion.vy;
  }
  ActiveKernels().atan2(p.vy + first, p.vx + first, p.motionAngles + first, last - first);
}

// The thief each officer chooses is the nearest one in view, the lowest
// index among equal distances (each rounded to single precision), so the
// officers try their candidates nearest first and stop at the first in
// view: in rounds, one candidate per officer still looking, all of a
// round's bearings in one call. An officer that sees none keeps its target.
void ChooseTargets(OfficerPasses& p, int first, int last) {
  const Kernels& kernels = ActiveKernels();
  static PaddedPositions thiefPositions;
  GatherThieves(thiefPositions);
  int looking = 0;
  for (int j = first; j < last; ++j) {
    const Motion& officer = officers[j].motion;
    kernels.candidates(thiefPositions, thiefCount, officer.x, officer.y, officer.vx, officer.vy,
                       SearchReach.maxUnroundedSum, p.candidates[j]);
    p.targetBearing[j] = NAN;
    p.trying[j] = p.candidates[j].nearest;
    if (p.trying[j] != NoCandidate) p.looking[looking++] = j;
  }
  while (looking > 0) {
    for (int n = 0; n < looking; ++n) {
      const int j = p.looking[n];
      OffsetTo(officers[j].motion, thieves[CandidateIndex(p.trying[j])].motion, p.dy[n], p.dx[n]);
    }
    kernels.atan2(p.dy, p.dx, p.bearings, looking);
    int still = 0;
    for (int n = 0; n < looking; ++n) {
      const int j = p.looking[n];
      if (InView(p.motionAngles[j], p.bearings[n])) {
        officers[j].target = CandidateIndex(p.trying[j]);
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
void HeadForTargets(OfficerPasses& p) {
  int kept = 0;
  for (int j = 0; j < officerCount; ++j) {
    const std::int32_t target = officers[j].target;
    if (target == -1 || !std::isnan(p.targetBearing[j])) continue;
    OffsetTo(officers[j].motion, thieves[target].motion, p.dy[kept], p.dx[kept]);
    p.looking[kept++] = j;
  }
  ActiveKernels().atan2(p.dy, p.dx, p.bearings, kept);
  for (int n = 0; n < kept; ++n) p.targetBearing[p.looking[n]] = p.bearings[n];
  for (int j = 0; j < officerCount; ++j) {
    if (officers[j].target != -1) officers[j].motion.heading = p.targetBearing[j];
  }
}

void Directions(OfficerPasses& p) {
  for (int j = 0; j < officerCount; ++j) p.headings[j] = officers[j].motion.heading;
  ActiveKernels().cosSin(p.headings, p.dirX, p.dirY, officerCount);
}

}  // namespace

void ChooseTarget(int j) {
  static OfficerPasses p;
  MotionAngles(p, j, j + 1);
  ChooseTargets(p, j, j + 1);
}

// Each officer's step reads only its own record and the thieves', and only
// the walls draw random numbers, so the officers can go pass by pass: the
// walls in index order, then targets, headings, steering and moves.
void StepOfficers() {
  static OfficerPasses p;
  Directions(p);
  for (int j = 0; j < officerCount; ++j) ApplyWalls(officers[j].motion, p.dirX[j], p.dirY[j]);
  MotionAngles(p, 0, officerCount);
  ChooseTargets(p, 0, officerCount);
  HeadForTargets(p);
  Directions(p);
  for (int j = 0; j < officerCount; ++j) {
    Motion& officer = officers[j].motion;
    Steer(officer, officers[j].target != -1 ? UrgentFactor : RelaxedFactor, p.dirX[j], p.dirY[j]);
    Move(officer);
  }
}
