// The wall step every moving agent takes first in its frame.
#pragma once

#include <cstdint>

#include "sim/chase_state.h"
#include "sim/random.h"

// Border bands the agent is in: 1 left or 2 right, plus 10 top or 20 bottom.
using WallZone = std::int32_t;

constexpr WallZone ZoneLeft = 1;
constexpr WallZone ZoneRight = 2;
constexpr WallZone ZoneTop = 10;
constexpr WallZone ZoneBottom = 20;

// Clamps the agent into the field, turns it once if it heads into a wall it
// is near (one draw), and returns its zone. (dirX, dirY) is the direction of
// its heading, as DirX and DirY give it, or any floats of the same signs.
WallZone ApplyWalls(Motion& agent, float dirX, float dirY, RandomSource& random);

// The same with the signs of the heading's direction, which are all it
// looks at, taken without its cosine and sine (DirectionSigns).
WallZone ApplyWallsByQuadrant(Motion& agent, RandomSource& random);
