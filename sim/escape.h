// Where a free thief runs: the middle of the widest gap between the officers
// that threaten it, kept off the walls of its zone.
#pragma once

#include "sim/walls.h"

// Writes thieves[i].heading; leaves it as it is when no officer threatens.
void EscapeHeading(int i, WallZone zone);
