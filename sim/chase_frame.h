// The simulation's share of one chase frame, the same for the chase screen
// and the lab tool.
#pragma once

#include <cstdint>

#include "sim/chase_state.h"
#include "sim/random.h"

// Officers stand still and nobody is caught before this frame (3.5 s).
constexpr std::int32_t OfficersStartFrame = 210;

// At chaseFrame: the thieves' step, then from OfficersStartFrame the
// officers' step and the captures, whose record (latestCaptures) is empty
// in a frame without them. Records chaseFrame in allCaughtFrame the
// first time no thief is left free. Returns the number of free thieves.
// Does not advance chaseFrame: the frame's end does.
std::int32_t StepChaseSimulation(ChaseState& chase, RandomSource& random);

// The steps a frame takes: the game's passes, or the same rules one agent at
// a time (sim/reference/).
struct ChaseSteps {
  void (*thieves)(ChaseState& chase, RandomSource& random);
  void (*officers)(ChaseState& chase, RandomSource& random);
};

// StepChaseSimulation with the given steps.
std::int32_t StepChaseFrame(ChaseState& chase, RandomSource& random, const ChaseSteps& steps);
