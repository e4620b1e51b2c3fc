// The directions kept between frames: after every update each agent's is
// the one DirX and DirY give for its present heading, bit for bit.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <numbers>

#include <gtest/gtest.h>

#include "sim/direction.h"
#include "sim/directions.h"

namespace {

std::uint32_t Bits(float v) {
  std::uint32_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  return bits;
}

void ExpectDirectionOf(const DirectionCache& cache, int agent, float heading) {
  Motion motion{};
  motion.heading = heading;
  EXPECT_EQ(Bits(cache.dirX[agent]), Bits(DirX(motion))) << "agent " << agent << ", heading " << heading;
  EXPECT_EQ(Bits(cache.dirY[agent]), Bits(DirY(motion))) << "agent " << agent << ", heading " << heading;
}

// Headings of agents 0..2 in turn: unchanged, changed, back to an earlier
// one, the zero a fresh cache holds nothing for, and the other zero, equal
// to it as a number but with a sine of the other sign.
constexpr float Turns[][3] = {
    {0.0f, 1.0f, -2.5f}, {0.0f, 1.0f, -2.5f}, {0.5f, 1.0f, 3.0f},
    {0.0f, -0.0f, 3.0f}, {-0.0f, 0.0f, 3.0f}, {1e-30f, 100.0f, std::numeric_limits<float>::max()},
};

TEST(DirectionsTest, EveryUpdateLeavesTheDirectionsOfThePresentHeadings) {
  static DirectionCache cache{};
  for (const auto& headings : Turns) {
    UpdateDirections(cache, headings, 3);
    for (int agent = 0; agent < 3; ++agent) ExpectDirectionOf(cache, agent, headings[agent]);
  }
}

TEST(DirectionsTest, AListedAgentTakesItsOwnHeading) {
  static DirectionCache cache{};
  const int agents[] = {7, 2, 99};
  for (const auto& headings : Turns) {
    UpdateDirections(cache, agents, headings, 3);
    for (int k = 0; k < 3; ++k) ExpectDirectionOf(cache, agents[k], headings[k]);
  }
}

float SignOf(float v) { return v < 0 ? -1.0f : v > 0 ? 1.0f : 0.0f; }

// Headings around which the signs change or the quadrant is taken another
// way: each is tried with the floats next to it.
constexpr float SignHeadings[] = {
    0.0f,
    -0.0f,
    1e-30f,
    0.7f,
    -2.5f,
    3.0f,
    6.0f,
    1e5f,
    -65535.0f,
    70000.0f,
    std::numeric_limits<float>::max(),
    std::numeric_limits<float>::infinity(),
    std::numeric_limits<float>::quiet_NaN(),
};
// The floats nearest these multiples of pi/2, where a sign changes.
constexpr int QuarterTurns[] = {-9, -4, -3, -2, -1, 1, 2, 3, 4, 5, 13, 1000, 41000};
constexpr int Neighbours = 3;

void ExpectSignsAround(float heading) {
  float h = heading;
  for (int k = 0; k < Neighbours; ++k) h = std::nextafter(h, -std::numeric_limits<float>::infinity());
  for (int k = 0; k <= 2 * Neighbours; ++k, h = std::nextafter(h, std::numeric_limits<float>::infinity())) {
    Motion motion{};
    motion.heading = h;
    float signX;
    float signY;
    DirectionSigns(h, signX, signY);
    EXPECT_EQ(signX, SignOf(DirX(motion))) << "heading " << h;
    EXPECT_EQ(signY, SignOf(DirY(motion))) << "heading " << h;
  }
}

TEST(DirectionsTest, SignsAreThoseOfTheDirection) {
  for (const float heading : SignHeadings) ExpectSignsAround(heading);
  for (const int quarters : QuarterTurns) ExpectSignsAround(static_cast<float>(quarters * (std::numbers::pi / 2)));
  for (float heading = -7.0f; heading < 7.0f; heading += 0.001f) ExpectSignsAround(heading);
}

}  // namespace
