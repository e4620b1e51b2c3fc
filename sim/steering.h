// Bends an agent's velocity towards its heading.
#pragma once

#include "sim/chase_state.h"

// Above factor × topSpeed the speed limit pulls the agent back.
constexpr float UrgentFactor = 1.0f;
constexpr float RelaxedFactor = 0.5f;

// Damps a component running against the heading, pushes by topSpeed / 300
// along the heading and softly limits the speed. Does not move the agent.
// (dirX, dirY) is the direction of its heading, as DirX and DirY give it.
void Steer(Motion& agent, float factor, float dirX, float dirY);

// Moves the agent by its velocity.
void Move(Motion& agent);
