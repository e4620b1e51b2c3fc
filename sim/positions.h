// The agents' positions as the scans of sim/kernels.h read them.
#pragma once

#include "sim/chase_state.h"
#include "sim/kernels.h"

// Officers with their targets, padded after officerCount.
void GatherOfficers(const ChaseState& chase, PaddedOfficers& out);

// The free thieves with their indices, padded after their count.
void GatherThieves(const ChaseState& chase, PaddedThieves& out);
