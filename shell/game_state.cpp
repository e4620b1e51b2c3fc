/*
 * Holds the state the screens share and puts it back to its start values in ResetGame. The random
 * source keeps nothing of its own: it passes each draw on to the platform's generator.
 */
#include "shell/game_state.h"

#include "platform/platform.h"
#include "shell/frame_clock.h"
#include "shell/keys.h"
#include "shell/shared_seed.h"

Screen screen = Screen::Title;
std::int32_t cursorRow = 0;
std::int32_t bannerAlpha = 0;
std::int32_t blackoutAlpha = 0;
Watching watching = WatchingAtStart;
ChaseState chase;

namespace {

class PlatformRandom final : public RandomSource {
 public:
  int UpTo(int n) override { return RandomUpTo(n); }
};

}  // namespace

RandomSource& GameRandom() {
  static PlatformRandom random;
  return random;
}

void ResetGame() {
  screen = Screen::Title;
  cursorRow = 0;
  bannerAlpha = 0;
  blackoutAlpha = 0;
  watching = WatchingAtStart;
  // Drops only the note of the seed; the generator itself is not reseeded.
  ForgetSeed();
  ResetChase(chase);
  ResetKeys();
  frameClock = {0, 0};
}
