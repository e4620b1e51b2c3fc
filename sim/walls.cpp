#include "sim/walls.h"

#include "sim/angles.h"
#include "sim/direction.h"

namespace {

// The turn is PI / (2 + 0.1 × draw): PI/2 for draw 0 down to PI/6 for 40.
constexpr int TurnSteps = 40;
constexpr double TurnBase = 2;
constexpr double TurnStep = 0.1;

void Turn(Motion& agent, bool clockwise, RandomSource& random) {
  const double turn = PI / (TurnBase + TurnStep * random.UpTo(TurnSteps));
  const double heading = agent.heading;
  agent.heading = static_cast<float>(clockwise ? heading + turn : heading - turn);
}

}  // namespace

// At most one rule turns the agent. The left wall tests the heading the way
// the right wall does, so a heading down-left turns clockwise through the
// wall's direction: the long way round.
void TurnFromWalls(Motion& agent, float dirX, float dirY, RandomSource& random) {
  if ((agent.x <= LeftBand && dirX < 0) || (agent.x >= RightBand && dirX > 0)) {
    Turn(agent, agent.heading > 0, random);
  } else if (agent.y <= TopBand && dirY < 0) {
    Turn(agent, agent.heading + HalfPi > 0, random);
  } else if (agent.y >= BottomBand && dirY > 0) {
    Turn(agent, agent.heading - HalfPi > 0, random);
  }
}

WallZone ApplyWalls(Motion& agent, float dirX, float dirY, RandomSource& random) {
  ClampIntoField(agent);
  const WallZone zone = ZoneOf(agent);
  TurnFromWalls(agent, dirX, dirY, random);
  return zone;
}
