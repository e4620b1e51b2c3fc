#include "sim/chase_frame.h"

#include "sim/capture.h"
#include "sim/chase_state.h"
#include "sim/placement.h"
#include "sim/pursuit.h"
#include "sim/thief_step.h"

std::int32_t StepChaseSimulation() {
  latestCaptureCount = 0;
  StepThieves();
  if (chaseFrame >= OfficersStartFrame) {
    StepOfficers();
    ResolveCaptures();
  }
  const std::int32_t free = CountFreeThieves();
  if (free == 0 && allCaughtFrame == 0) allCaughtFrame = chaseFrame;
  return free;
}
