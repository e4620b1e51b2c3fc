// The real chase simulation run headless, as fast as the machine allows:
// each chase a value with its own generator, so that chases can run side by
// side on threads.
#pragma once

#include <cstdint>
#include <functional>

#include "shell/chase_time.h"
#include "shell/seeded_random.h"
#include "sim/chase_state.h"

struct ChaseSetup {
  std::uint32_t seed;
  int officers;
  int thieves;
};

constexpr int DefaultMaxFrames = HourOfFrames;

// Once per process, before any chase: the platform without window or sound.
void StartHeadlessPlatform();

// The game's own chase (shell/game_state.h), started as StartChase starts a
// lab chase, for commands that run the game's frames.
void StartGameChase(const ChaseSetup& setup);

struct ChaseOutcome {
  int allCaughtFrame;  // -1: not ended within the limit
  int captures;
  int freeThieves;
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
