#include "shell/keys.h"

#include <limits>

#include "platform/platform.h"

std::int32_t keyFrames[KeyCodeCount] = {};

namespace {

// Each key as the last frame end read it.
bool keyWasDown[KeyCodeCount] = {};

constexpr std::int32_t RepeatDelay = 30;
constexpr std::int32_t RepeatPeriod = 6;
// Counters stop short of overflow on a key left alone for years.
constexpr std::int32_t CounterLimit = std::numeric_limits<std::int32_t>::max();

std::int32_t NextCount(std::int32_t n, bool down) {
  if (down) return n < 0 ? 0 : (n == CounterLimit ? n : n + 1);
  return n > 0 ? 0 : (n == -CounterLimit ? n : n - 1);
}

}  // namespace

void UpdateKeys() {
  unsigned char state[KeyCodeCount] = {};
  ReadKeyboard(state);
  for (int i = 0; i < KeyCodeCount; ++i) {
    const bool down = state[i] != 0;
    // A press seen at one frame end only (a tap) still reaches 1, so that
    // the screens take it: it counts as down at the next frame end too.
    const bool tapped = keyFrames[i] == 0 && keyWasDown[i];
    keyFrames[i] = NextCount(keyFrames[i], down || tapped);
    keyWasDown[i] = down;
  }
}

void ResetKeys() {
  for (std::int32_t& counter : keyFrames) counter = 0;
  for (bool& down : keyWasDown) down = false;
}

bool KeyFires(std::int32_t n) { return n == 1 || (n >= RepeatDelay && n % RepeatPeriod == 0); }

bool EnterPressed() { return keyFrames[KeyEnter] == 1 || keyFrames[KeyPadEnter] == 1; }
