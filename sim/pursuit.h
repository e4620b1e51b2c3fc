// One frame of every officer: targeting and pursuit.
#pragma once

#include <cmath>

#include "sim/angles.h"
#include "sim/chase_state.h"
#include "sim/random.h"

// An officer looks for thieves within this distance.
constexpr double SearchDistance = 250;

// Whether a thief at the bearing lies within PI/2 of the officer's direction
// of motion. The difference of the two angles is not wrapped into -PI..PI,
// so an officer moving left does not see a thief just across the ±PI seam.
inline bool InView(float motionAngle, float bearing) {
  const float offset = static_cast<float>(static_cast<double>(motionAngle) - bearing);
  return std::fabs(offset) < HalfPi;
}

// For each officer in index order: walls; as target the nearest free thief
// within 250 pixels in view, or the current target when none is; heading
// straight at the target; steering (urgent with a target) and the move.
void StepOfficers(ChaseState& chase, RandomSource& random);
