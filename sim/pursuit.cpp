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

struct Choice {
  std::int32_t target;
  // The bearing to the target when this frame chose it; NaN otherwise.
  float bearing;
};

float BearingTo(const Motion& from, const Motion& to) {
  const double dx = static_cast<float>(static_cast<double>(to.x) - from.x);
  const double dy = static_cast<float>(static_cast<double>(to.y) - from.y);
  float bearing;
  ActiveKernels().atan2(&dy, &dx, &bearing, 1);
  return bearing;
}

float MotionAngle(const Motion& agent) {
  const double vx = agent.vx;
  const double vy = agent.vy;
  float angle;
  ActiveKernels().atan2(&vy, &vx, &angle, 1);
  return angle;
}

// The next key after `after` in nearest-first order; NoCandidate when none.
std::int64_t NextCandidate(const CandidateList& candidates, std::int64_t after) {
  std::int64_t next = NoCandidate;
  for (int k = 0; k < candidates.count; ++k) {
    const std::int64_t key = candidates.key[k];
    if (key > after && key < next) next = key;
  }
  return next;
}

// The thief chosen is the nearest one in view, the lowest index among equal
// distances (each distance rounded to single precision), so trying them
// nearest first stops at the first one in view.
Choice Choose(int j, const PaddedPositions& thiefPositions, float motionAngle) {
  const Motion& officer = officers[j].motion;
  CandidateList candidates;
  ActiveKernels().candidates(thiefPositions, thiefCount, officer.x, officer.y, SearchReach.maxSumOfSquares,
                             candidates);
  for (std::int64_t key = candidates.nearest; key != NoCandidate; key = NextCandidate(candidates, key)) {
    const int i = CandidateIndex(key);
    const float bearing = BearingTo(officer, thieves[i].motion);
    const float offset = static_cast<float>(static_cast<double>(motionAngle) - bearing);
    if (std::fabs(offset) < FieldOfView) return {i, bearing};
  }
  return {officers[j].target, NAN};
}

}  // namespace

// The difference of the two angles is not wrapped into -PI..PI, so an
// officer moving left does not see a thief just across the ±PI seam.
void ChooseTarget(int j) {
  PaddedPositions thiefPositions;
  GatherThieves(thiefPositions);
  officers[j].target = Choose(j, thiefPositions, MotionAngle(officers[j].motion)).target;
}

// Each officer's step reads only its own record and the thieves', and only
// the walls draw random numbers, so the officers can go pass by pass.
void StepOfficers() {
  static float headings[AgentCapacity];
  static float dirX[AgentCapacity];
  static float dirY[AgentCapacity];
  static double vx[AgentCapacity];
  static double vy[AgentCapacity];
  static float motionAngles[AgentCapacity];
  const Kernels& kernels = ActiveKernels();

  for (int j = 0; j < officerCount; ++j) headings[j] = officers[j].motion.heading;
  kernels.cosSin(headings, dirX, dirY, officerCount);
  for (int j = 0; j < officerCount; ++j) {
    Motion& officer = officers[j].motion;
    ApplyWalls(officer, dirX[j], dirY[j]);
    vx[j] = officer.vx;
    vy[j] = officer.vy;
  }
  kernels.atan2(vy, vx, motionAngles, officerCount);

  static PaddedPositions thiefPositions;
  GatherThieves(thiefPositions);
  for (int j = 0; j < officerCount; ++j) {
    Motion& officer = officers[j].motion;
    const Choice choice = Choose(j, thiefPositions, motionAngles[j]);
    officers[j].target = choice.target;
    if (choice.target != -1) {
      officer.heading = std::isnan(choice.bearing) ? BearingTo(officer, thieves[choice.target].motion) : choice.bearing;
    }
    headings[j] = officer.heading;
  }

  kernels.cosSin(headings, dirX, dirY, officerCount);
  for (int j = 0; j < officerCount; ++j) {
    Motion& officer = officers[j].motion;
    Steer(officer, officers[j].target != -1 ? UrgentFactor : RelaxedFactor, dirX[j], dirY[j]);
    Move(officer);
  }
}
