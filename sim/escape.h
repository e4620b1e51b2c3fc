// Where a free thief runs: the middle of the widest gap between the officers
// that threaten it, kept off the walls of its zone.
#pragma once

#include "sim/distance.h"
#include "sim/kernels.h"
#include "sim/walls.h"

// Writes thieves[i].heading; leaves it as it is when no officer threatens.
void EscapeHeading(int i, WallZone zone);

// Appends the officers threatening thief i as (dy, dx) at dy[count],
// dx[count] and counts them, with room needed for LaneCapacity; returns whether one is within danger, or
// within pursuerDanger while pursuing it.
bool ScanThreats(int i, const PaddedPositions& officerPositions, const Reach& danger, const Reach& pursuerDanger,
                 double* dy, double* dx, int& count);

// The heading away from the officers at the given bearings, as atan2 gives
// them (the list is reordered); current when there are none.
float EscapeHeading(float bearings[], int count, float current, WallZone zone);
