/*
 * Converts a capture's frame number into time since the countdown's end.
 */
#include "shell/chase_time.h"

namespace {
constexpr std::int32_t FramesPerSecond = 60;
constexpr std::int32_t FramesPerMinute = 3600;
constexpr std::int32_t SecondsPerMinute = 60;
}  // namespace

ChaseTime ResultTime(std::int32_t caughtFrame) {
  const std::int32_t t = caughtFrame - CountdownEndFrame;
  // Frame 4740 gives t = 4500: 1 minute, and 75 % 60 = 15 seconds.
  return {t / FramesPerMinute, (t / FramesPerSecond) % SecondsPerMinute};
}

double ChaseSeconds(std::int32_t caughtFrame) {
  return static_cast<double>(caughtFrame - CountdownEndFrame) / FramesPerSecond;
}
