/*
 * Keeps each StartSound call in one program-wide list until ResetSounds empties it; no sound plays
 * and the result is 0.
 */
#include "platform/platform.h"
#include "tests/sim/fake_platform.h"

namespace {
std::vector<fake::SoundStart> starts;
}  // namespace

namespace fake {

const std::vector<SoundStart>& SoundStarts() { return starts; }

void ResetSounds() { starts.clear(); }

}  // namespace fake

int StartSound(int handle, int mode, int fromStart) {
  starts.push_back({handle, mode, fromStart});
  return 0;
}
