/*
 * Runs one simulation frame in a fixed order: thieves, then officers and captures once their start
 * frame is reached, then the count of free thieves.
 */
#include "sim/chase_frame.h"

#include "sim/capture.h"
#include "sim/placement.h"
#include "sim/pursuit.h"
#include "sim/thief_step.h"

std::int32_t StepChaseSimulation(ChaseState& chase, RandomSource& random) {
  return StepChaseFrame(chase, random, {StepThieves, StepOfficers});
}

std::int32_t StepChaseFrame(ChaseState& chase, RandomSource& random, const ChaseSteps& steps) {
  // Needed here too, since ResolveCaptures, which also clears it, does not run before frame 210.
  chase.latestCaptureCount = 0;
  steps.thieves(chase, random);
  if (chase.chaseFrame >= OfficersStartFrame) {
    steps.officers(chase, random);
    ResolveCaptures(chase, random);
  }
  const std::int32_t free = CountFreeThieves(chase);
  if (free == 0 && chase.allCaughtFrame == 0) chase.allCaughtFrame = chase.chaseFrame;
  return free;
}
