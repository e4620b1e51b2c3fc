// Paints the grey playfield and every agent of the chase in its layer.
#pragma once

#include "sim/chase_state.h"

void DrawField(const ChaseState& chase);
