// The direction of each agent's heading, the cosine and sine DirX and DirY
// give, kept from frame to frame: taken again only for the headings that
// changed. Agents far from the other side keep their heading for many
// frames. (The walls, first in each side's step, look only at the
// direction's signs, DirectionSigns.)
#pragma once

#include <cstdint>

#include "sim/chase_state.h"

struct DirectionCache {
  // By agent: the bits of the heading its direction is of, with a bit above
  // them set, so that a zeroed entry is of no heading.
  std::uint64_t tag[AgentCapacity];
  float dirX[AgentCapacity];
  float dirY[AgentCapacity];
  // The headings that changed, for one call of the kernel.
  int changed[AgentCapacity];
  float headings[AgentCapacity];
  float cosines[AgentCapacity];
  float sines[AgentCapacity];
};

// Brings dirX and dirY of agents[0..count) up to date with the given
// headings, headings[k] being agent agents[k]'s.
void UpdateDirections(DirectionCache& cache, const int agents[], const float headings[], int count);

// The same for agents 0..count-1.
void UpdateDirections(DirectionCache& cache, const float headings[], int count);
