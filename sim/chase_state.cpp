/*
 * Resets a chase by assigning a fresh ChaseState, whose member initialisers hold the start values.
 */
#include "sim/chase_state.h"

void ResetChase(ChaseState& chase) { chase = ChaseState{}; }
