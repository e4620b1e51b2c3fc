// The direction an agent is pushed along, as every rule takes it: the cosine
// and sine of its heading, each rounded to single precision.
#pragma once

#include <cmath>

#include "sim/chase_state.h"

inline float DirX(const Motion& agent) { return static_cast<float>(std::cos(static_cast<double>(agent.heading))); }

inline float DirY(const Motion& agent) { return static_cast<float>(std::sin(static_cast<double>(agent.heading))); }
