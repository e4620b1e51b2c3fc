// Where a free thief runs: the middle of the widest gap between the officers
// that threaten it, kept off the walls of its zone.
#pragma once

#include "sim/distance.h"
#include "sim/kernels.h"
#include "sim/walls.h"

// Writes thieves[i].heading; leaves it as it is when no officer threatens.
void EscapeHeading(int i, WallZone zone);

// The officers threatening thief i, and whether one is within danger, or
// within pursuerDanger while pursuing it.
void ScanThreats(int i, const PaddedPositions& officerPositions, const Reach& danger, const Reach& pursuerDanger,
                 ThreatList& out);

// The heading away from the threats; current when there are none.
float EscapeHeading(const ThreatList& threats, float current, WallZone zone);
