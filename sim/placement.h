// The start of a chase and its score.
#pragma once

#include <cstdint>

#include "sim/chase_state.h"
#include "sim/random.h"

// Sets the chase's frame counters to 0 and gives every thief and officer in
// play a fresh random record: 4 draws per agent, thieves first.
void PlaceAgents(ChaseState& chase, RandomSource& random);

std::int32_t CountFreeThieves(const ChaseState& chase);
