/*
 * Runs the shared frame routine with the one-agent-at-a-time thief and officer steps.
 */
#include "sim/chase_frame.h"

#include "sim/reference/reference_rules.h"

namespace reference {

std::int32_t StepChaseSimulation(ChaseState& chase, RandomSource& random) {
  return StepChaseFrame(chase, random, {StepThieves, StepOfficers});
}

}  // namespace reference
