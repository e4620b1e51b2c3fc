// The direction an agent is pushed along, as every rule takes it: the cosine
// and sine of its heading, each rounded to single precision.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>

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
  constexpr double LargestQuarters = 0x1p16;
  constexpr double BoundMargin = 0x1p-30;
  // Adding and subtracting this rounds to an integer, which the low bits
  // hold; a half less rounds down, or one further at a tie.
  constexpr double RoundingShift = 0x1.8p52;
  const double quarters = heading * QuartersPerRadian;
  const double shifted = (quarters - 0.5) + RoundingShift;
  const double fraction = quarters - (shifted - RoundingShift);
  if (std::fabs(quarters) < LargestQuarters && fraction > BoundMargin && fraction < 1 - BoundMargin) {
    std::uint64_t bits;
    std::memcpy(&bits, &shifted, sizeof bits);
    // Quadrants 0 to 3 counterclockwise from the positive x axis.
    const unsigned quadrant = static_cast<unsigned>(bits & 3);
    signX = ((quadrant + 1) & 2) != 0 ? -1.0f : 1.0f;
    signY = (quadrant & 2) != 0 ? -1.0f : 1.0f;
    return;
  }
  float cosine;
  float sine;
  ExactCosSin(heading, cosine, sine);
  signX = cosine < 0 ? -1.0f : cosine > 0 ? 1.0f : 0.0f;
  signY = sine < 0 ? -1.0f : sine > 0 ? 1.0f : 0.0f;
}
