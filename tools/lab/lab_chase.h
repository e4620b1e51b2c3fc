// The real chase simulation run headless, as fast as the machine allows:
// each chase a value with its own generator, so that chases can run side by
// side on threads.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/seeded_random.h"
#include "shell/chase_time.h"
#include "sim/chase_state.h"

struct ChaseSetup {
  std::uint32_t seed;
  int officers;
  int thieves;
};

constexpr int DefaultMaxFrames = HourOfFrames;

// The game's own chase (shell/game_state.h), seeded and placed as a LabChase
// is, for commands that run the game's frames.
void StartGameChase(const ChaseSetup& setup);

// Kept for every chase of a run: small.
struct ChaseOutcome {
  std::int32_t allCaughtFrame;  // -1: not ended within the limit
  std::int32_t captures;
  std::int32_t freeThieves;
};

// Called for each capture with the frame in which it was made.
using CaptureListener = std::function<void(int frame, const CaptureRecord& capture)>;

class LabChase {
 public:
  // Seeds its own generator with the setup's seed, then sets the counts and places the agents as the setup screen does.
  explicit LabChase(const ChaseSetup& setup);

  // The frame at chaseFrame, then chaseFrame + 1 as the frame's end does.
  // Returns the number of thieves still free.
  int RunFrame();

  // Runs the chase until no thief is free or maxFrames frames have run.
  ChaseOutcome Run(int maxFrames, const CaptureListener& onCapture = {});

  const ChaseState& State() const { return chase_; }

 private:
  ChaseState chase_;
  SeededRandom random_;
};
