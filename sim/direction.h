// The direction an agent is pushed along, as every rule takes it: the cosine
// and sine of its heading, each rounded to single precision.
#pragma once

#include <cstdint>

#include "sim/chase_state.h"
#include "sim/exact_maths.h"

inline float DirX(const Motion& agent) {
  float cosine;
  float sine;
  ExactCosSin(agent.heading, cosine, sine);
  return cosine;
}

inline float DirY(const Motion& agent) {
  float cosine;
  float sine;
  ExactCosSin(agent.heading, cosine, sine);
  return sine;
}

// Floats with the signs of DirX and DirY (-1, 0 or 1), all the walls look
// at, without the cosine and sine: the heading's quadrant, from h 2/pi in
// double precision, whose error (below 2^-36 up to 2^16) lies far inside the
// margin kept from the quadrants' bounds. Headings near a bound, zero among
// them, and every other one take the exact cosine and sine.
inline void DirectionSigns(float heading, float& signX, float& signY) {
  constexpr double QuartersPerRadian = 0x1.45f306dc9c883p-1;
  constexpr double LargestHeading = 0x1p16;
  constexpr double BoundMargin = 0x1p-30;
  const double quarters = heading * QuartersPerRadian;
  if (quarters > -LargestHeading && quarters < LargestHeading) {
    std::int64_t whole = static_cast<std::int64_t>(quarters);
    double fraction = quarters - static_cast<double>(whole);
    if (fraction < 0) {
      fraction += 1;
      --whole;
    }
    if (fraction > BoundMargin && fraction < 1 - BoundMargin) {
      // Quadrants 0 to 3 counterclockwise from the positive x axis.
      const int quadrant = static_cast<int>(whole & 3);
      signX = quadrant == 1 || quadrant == 2 ? -1.0f : 1.0f;
      signY = quadrant >= 2 ? -1.0f : 1.0f;
      return;
    }
  }
  float cosine;
  float sine;
  ExactCosSin(heading, cosine, sine);
  signX = cosine < 0 ? -1.0f : cosine > 0 ? 1.0f : 0.0f;
  signY = sine < 0 ? -1.0f : sine > 0 ? 1.0f : 0.0f;
}
