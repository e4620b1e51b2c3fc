// The real chase simulation run headless, one chase at a time, as fast as
// the machine allows.
#pragma once

#include <cstdint>
#include <functional>

#include "sim/capture.h"

struct ChaseSetup {
  std::uint32_t seed;
  int officers;
  int thieves;
};

// An hour of chase at 60 frames per second.
constexpr int DefaultMaxFrames = 216000;

// Once per process, before any chase: the platform without window or sound.
void StartHeadlessPlatform();

// Seeds the generator as StartLibrary seeds it from the clock, then sets the
// counts and places the agents as the setup screen does.
void StartChase(const ChaseSetup& setup);

// The frame at chaseFrame, then chaseFrame + 1 as the frame's end does.
// Returns the number of thieves still free.
int RunChaseFrame();

struct ChaseOutcome {
  int allCaughtFrame;  // -1: not ended within the limit
  int captures;
  int freeThieves;
};

// Called for each capture with the frame in which it was made.
using CaptureListener = std::function<void(int frame, const CaptureRecord& capture)>;

// Runs the started chase until no thief is free or maxFrames frames have run.
ChaseOutcome RunChase(int maxFrames, const CaptureListener& onCapture = {});

// The chase's length in seconds from the end of the countdown, unrounded;
// negative for a chase over before the countdown was.
double ChaseSeconds(int caughtFrame);
