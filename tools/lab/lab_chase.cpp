#include "tools/lab/lab_chase.h"

#include "platform/headless.h"
#include "platform/platform.h"
#include "shell/chase_time.h"
#include "shell/game_settings.h"
#include "sim/chase_frame.h"
#include "sim/chase_state.h"
#include "sim/placement.h"

namespace {
constexpr double FramesPerSecond = 60;
}  // namespace

void StartHeadlessPlatform() {
  UseHeadless();
  SetGameSettings(MurvelloSettings);
  StartLibrary();
}

void StartChase(const ChaseSetup& setup) {
  SeedRandom(setup.seed);
  officerCount = setup.officers;
  thiefCount = setup.thieves;
  PlaceAgents();
}

int RunChaseFrame() {
  const int free = StepChaseSimulation();
  ++chaseFrame;
  return free;
}

// A capture always lowers the free count, so a drop says that the latest
// ResolveCaptures ran in this frame and its record is this frame's.
ChaseOutcome RunChase(int maxFrames, const CaptureListener& onCapture) {
  ChaseOutcome outcome{-1, 0, CountFreeThieves()};
  while (chaseFrame < maxFrames && outcome.freeThieves > 0) {
    const int frame = chaseFrame;
    const int free = RunChaseFrame();
    if (free < outcome.freeThieves) {
      outcome.captures += latestCaptureCount;
      if (onCapture) {
        for (int k = 0; k < latestCaptureCount; ++k) onCapture(frame, latestCaptures[k]);
      }
    }
    outcome.freeThieves = free;
  }
  if (outcome.freeThieves == 0) outcome.allCaughtFrame = allCaughtFrame;
  return outcome;
}

double ChaseSeconds(int caughtFrame) { return (caughtFrame - CountdownEndFrame) / FramesPerSecond; }
