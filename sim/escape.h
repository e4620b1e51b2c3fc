// Where a free thief runs: the middle of the widest gap between the officers
// that threaten it, kept off the walls of its zone.
#pragma once

#include "sim/gaps.h"
#include "sim/walls.h"

// An officer threatens a thief within this distance, its pursuer within the
// longer one.
constexpr double ThreatDistance = 200;
constexpr double PursuerThreatDistance = 400;

// The heading away from the officers at the given bearings, as atan2 gives
// them (the list is reordered); current when there are none.
float EscapeHeading(float bearings[], int count, float current, WallZone zone);

// The middle of the best gap, or where that points into a wall of the zone
// the runner-up if it is wide enough, or else the way along the wall.
float AwayFromWalls(const Gap& best, const Gap& runnerUp, WallZone zone);
