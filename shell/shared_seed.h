// A chase to share: the game's random numbers can start from a seed given on
// the command line, so the same counts replay the same chase, and the result
// of that chase names the seed in the window's title.
#pragma once

#include <cstdint>

// Reseeds the random numbers; the next chase to start is the seed's.
void StartFromSeed(std::uint32_t seed);
void ForgetSeed();

// Called as each chase starts and ends, and as its result begins.
void SeedChaseStarted();
void SeedChaseResult();
void SeedChaseEnded();
