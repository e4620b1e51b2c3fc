// The wall step every moving agent takes first in its frame.
#pragma once

#include <cstdint>

#include "sim/chase_state.h"
#include "sim/direction.h"
#include "sim/random.h"

// Border bands the agent is in: 1 left or 2 right, plus 10 top or 20 bottom.
using WallZone = std::int32_t;

constexpr WallZone ZoneLeft = 1;
constexpr WallZone ZoneRight = 2;
constexpr WallZone ZoneTop = 10;
constexpr WallZone ZoneBottom = 20;

// The field an agent is clamped into, and the border bands inside it.
constexpr double FieldLeft = 10;
constexpr double FieldRight = 630;
constexpr double FieldTop = 10;
constexpr double FieldBottom = 470;

constexpr double LeftBand = 100;
constexpr double RightBand = 540;
constexpr double TopBand = 100;
constexpr double BottomBand = 380;

inline void ClampIntoField(Motion& agent) {
  if (agent.x < FieldLeft) {
    agent.x = static_cast<float>(FieldLeft);
  } else if (agent.x > FieldRight) {
    agent.x = static_cast<float>(FieldRight);
  }
  if (agent.y < FieldTop) {
    agent.y = static_cast<float>(FieldTop);
  } else if (agent.y > FieldBottom) {
    agent.y = static_cast<float>(FieldBottom);
  }
}

inline WallZone ZoneOf(const Motion& agent) {
  WallZone zone = 0;
  if (agent.x <= LeftBand) {
    zone += ZoneLeft;
  } else if (agent.x >= RightBand) {
    zone += ZoneRight;
  }
  if (agent.y <= TopBand) {
    zone += ZoneTop;
  } else if (agent.y >= BottomBand) {
    zone += ZoneBottom;
  }
  return zone;
}

// Turns the agent once if it heads into a wall it is near (one draw).
// (dirX, dirY) is the direction of its heading, as DirX and DirY give it,
// or any floats of the same signs.
void TurnFromWalls(Motion& agent, float dirX, float dirY, RandomSource& random);

// Clamps the agent into the field, turns it once if it heads into a wall it
// is near (one draw), and returns its zone. (dirX, dirY) is the direction of
// its heading, as DirX and DirY give it, or any floats of the same signs.
WallZone ApplyWalls(Motion& agent, float dirX, float dirY, RandomSource& random);

// The same with the signs of the heading's direction, which are all it
// looks at, taken without its cosine and sine (DirectionSigns). Outside
// every band no rule turns the agent, and its direction is not needed.
// Inline, as the passes take it for every agent each frame.
inline WallZone ApplyWallsByQuadrant(Motion& agent, RandomSource& random) {
  ClampIntoField(agent);
  const WallZone zone = ZoneOf(agent);
  if (zone == 0) return zone;
  float signX;
  float signY;
  DirectionSigns(agent.heading, signX, signY);
  TurnFromWalls(agent, signX, signY, random);
  return zone;
}
