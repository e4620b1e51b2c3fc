#include "shell/shared_seed.h"

#include <cstdio>

#include "platform/platform.h"
#include "shell/game_settings.h"

namespace {

// Only the first chase after the seeding replays it: the draws of any chase
// carry over into the next.
struct SharedSeed {
  bool pending;  // the next chase to start is the seed's
  bool running;  // the chase on screen is the seed's
  std::uint32_t seed;
};

SharedSeed shared = {false, false, 0};

}  // namespace

void StartFromSeed(std::uint32_t seed) {
  SeedRandom(seed);
  shared = {true, false, seed};
}

void ForgetSeed() { shared = {false, false, 0}; }

void SeedChaseStarted() {
  shared.running = shared.pending;
  shared.pending = false;
}

void SeedChaseResult() {
  if (!shared.running) return;
  char title[64];
  std::snprintf(title, sizeof title, "%s — seed %u", GameTitle, static_cast<unsigned>(shared.seed));
  SetWindowTitle(title);
}

void SeedChaseEnded() {
  if (shared.running) SetWindowTitle(GameTitle);
  shared.running = false;
}
