#include "sim/capture.h"

#include "sim/distance.h"
#include "sim/random.h"

namespace {

const Reach CaptureReach = MakeReach(20);

void Release(std::int32_t thief) {
  for (int k = 0; k < officerCount; ++k) {
    if (officers[k].target == thief) officers[k].target = -1;
  }
}

}  // namespace

CaptureRecord latestCaptures[AgentCapacity];
std::int32_t latestCaptureCount = 0;

void ResolveCaptures() {
  latestCaptureCount = 0;
  for (int j = 0; j < officerCount; ++j) {
    const std::int32_t t = officers[j].target;
    if (t == -1) continue;
    if (!IsWithin(SumOfSquares(officers[j].motion, thieves[t].motion), CaptureReach)) continue;

    officers[j].motion.vx = 0;
    officers[j].motion.vy = 0;
    thieves[t].motion.vx = 0;
    thieves[t].motion.vy = 0;
    thieves[t].caught = 1;
    Release(t);
    latestCaptures[latestCaptureCount++] = {j, t, RandomUpTo(CrashSoundCount - 1)};
  }
}
