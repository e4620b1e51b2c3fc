// The chase's rules one agent at a time, as plainly as they read: what the
// passes of sim/thief_step.cpp and sim/pursuit.cpp must equal, bit for bit.
// Built into the tests and benchmarks only, never into the game.
//
// Placing the agents (PlaceAgents) and the captures (ResolveCaptures) have
// no faster form: the game runs these rules as they stand, and so does this.
#pragma once

#include <cstdint>

#include "sim/chase_state.h"
#include "sim/random.h"
#include "sim/walls.h"

namespace reference {

// Clamps the agent into the field and turns it from a wall it heads into.
WallZone ApplyWalls(Motion& agent, RandomSource& random);

// Bends the agent's velocity towards its heading.
void Steer(Motion& agent, float factor);

// Turns thief i to the middle of the widest gap between the officers that
// threaten it, kept off the walls of its zone; leaves its heading as it is
// when no officer threatens.
void EscapeHeading(ChaseState& chase, int i, WallZone zone);

// An officer within 100 pixels, or the thief's pursuer within 200.
bool IsInDanger(const ChaseState& chase, int i);

// Each free thief in index order: walls, escape heading, steering (urgent
// when in danger) and the move.
void StepThieves(ChaseState& chase, RandomSource& random);

// The nearest free thief within 250 pixels in officer j's view becomes its
// target; the current target stays when none is.
void ChooseTarget(ChaseState& chase, int j);

// Each officer in index order: walls, target, heading straight at it,
// steering (urgent with a target) and the move.
void StepOfficers(ChaseState& chase, RandomSource& random);

// The frame of sim/chase_frame.h with the steps above.
std::int32_t StepChaseSimulation(ChaseState& chase, RandomSource& random);

}  // namespace reference
