// The agents' positions as the scans of sim/kernels.h read them.
#pragma once

#include "sim/kernels.h"

// Officers with their targets, padded after officerCount.
void GatherOfficers(PaddedPositions& out);

// Thieves with their caught flags, padded after thiefCount.
void GatherThieves(PaddedPositions& out);
