/*
 * Goes through the officers in index order and turns each target within reach into a capture.
 */
#include "sim/capture.h"

#include "sim/distance.h"

namespace {

const Reach CaptureReach = MakeReach(20);

void Release(ChaseState& chase, std::int32_t thief) {
  for (int k = 0; k < chase.officerCount; ++k) {
    if (chase.officers[k].target == thief) chase.officers[k].target = -1;
  }
}

}  // namespace

void ResolveCaptures(ChaseState& chase, RandomSource& random) {
  chase.latestCaptureCount = 0;
  for (int j = 0; j < chase.officerCount; ++j) {
    OfficerRecord& officer = chase.officers[j];
    // A copy, because Release sets officer.target to -1 before the capture is recorded.
    const std::int32_t t = officer.target;
    if (t == -1) continue;
    ThiefRecord& thief = chase.thieves[t];
    if (!IsWithin(SumOfSquares(officer.motion, thief.motion), CaptureReach)) continue;

    officer.motion.vx = 0;
    officer.motion.vy = 0;
    thief.motion.vx = 0;
    thief.motion.vy = 0;
    thief.caught = 1;
    // Later officers in this pass then skip the thief, so it is recorded once and costs one random
    // draw.
    Release(chase, t);
    chase.latestCaptures[chase.latestCaptureCount++] = {j, t, random.UpTo(CrashSoundCount - 1)};
  }
}
