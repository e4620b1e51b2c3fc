// One frame of every free thief.
#pragma once

#include "sim/chase_state.h"
#include "sim/random.h"

// A thief is in danger with an officer within this distance, or its
// pursuer within the longer one.
constexpr double DangerDistance = 100;
constexpr double PursuerDangerDistance = 200;

// Walls, escape heading, steering (urgent when in danger) and the move, for
// each free thief in index order.
void StepThieves(ChaseState& chase, RandomSource& random);
