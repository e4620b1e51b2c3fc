#include "shell/keys.h"

#include <limits>

#include "platform/platform.h"

std::int32_t keyFrames[KeyCodeCount] = {};

namespace {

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
    keyFrames[i] = NextCount(keyFrames[i], state[i] != 0);
  }
}

bool KeyFires(std::int32_t n) { return n == 1 || (n >= RepeatDelay && n % RepeatPeriod == 0); }
