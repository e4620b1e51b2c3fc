// The rules every moving agent follows, each agent by itself.
#include "sim/direction.h"
#include "sim/reference/reference_rules.h"
#include "sim/steering.h"

namespace reference {

WallZone ApplyWalls(Motion& agent, RandomSource& random) {
  return ::ApplyWalls(agent, DirX(agent), DirY(agent), random);
}

void Steer(Motion& agent, float factor) { ::Steer(agent, factor, DirX(agent), DirY(agent)); }

}  // namespace reference
