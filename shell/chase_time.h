// The chase time that the result screen shows, counted from the end of the
// countdown in whole minutes and seconds.
#pragma once

#include <cstdint>

constexpr std::int32_t CountdownEndFrame = 240;

struct ChaseTime {
  std::int32_t minutes;
  std::int32_t seconds;
};

ChaseTime ResultTime(std::int32_t allCaughtFrame);

// The chase's length in seconds from the end of the countdown, unrounded;
// negative for a chase over before the countdown was.
double ChaseSeconds(std::int32_t caughtFrame);
