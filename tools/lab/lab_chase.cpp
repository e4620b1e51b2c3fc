/*
 * Sets up chases from a seed and steps them without drawing. StartGameChase fills the game's own
 * chase and generator, while a LabChase holds both as members; PlaceWithCounts serves the two, so
 * equal setups are placed by the same steps. LabChase::Run repeats RunFrame and sums up the
 * captures.
 */
#include "tools/lab/lab_chase.h"

#include "platform/platform.h"
#include "shell/chase_time.h"
#include "shell/game_state.h"
#include "sim/chase_frame.h"
#include "sim/placement.h"

namespace {

void PlaceWithCounts(ChaseState& chase, RandomSource& random, const ChaseSetup& setup) {
  // The counts go in first, since PlaceAgents gets only the chase and the generator.
  chase.officerCount = setup.officers;
  chase.thiefCount = setup.thieves;
  PlaceAgents(chase, random);
}

}  // namespace

void StartGameChase(const ChaseSetup& setup) {
  SeedRandom(setup.seed);
  PlaceWithCounts(chase, GameRandom(), setup);
}

LabChase::LabChase(const ChaseSetup& setup) : random_(setup.seed) { PlaceWithCounts(chase_, random_, setup); }

int LabChase::RunFrame() {
  const int free = StepChaseSimulation(chase_, random_);
  ++chase_.chaseFrame;
  return free;
}

// A capture always lowers the free count, so a drop says that the captures
// ran in this frame and their record is this frame's.
ChaseOutcome LabChase::Run(int maxFrames, const CaptureListener& onCapture) {
  ChaseOutcome outcome{-1, 0, CountFreeThieves(chase_)};
  while (chase_.chaseFrame < maxFrames && outcome.freeThieves > 0) {
    // Taken before RunFrame advances the counter, so the listener hears the frame in which the
    // capture was made.
    const int frame = chase_.chaseFrame;
    const int free = RunFrame();
    if (free < outcome.freeThieves) {
      outcome.captures += chase_.latestCaptureCount;
      if (onCapture) {
        for (int k = 0; k < chase_.latestCaptureCount; ++k) onCapture(frame, chase_.latestCaptures[k]);
      }
    }
    outcome.freeThieves = free;
  }
  if (outcome.freeThieves == 0) outcome.allCaughtFrame = chase_.allCaughtFrame;
  return outcome;
}
