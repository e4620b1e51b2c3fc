#include "sim/walls.h"

#include "sim/angles.h"
#include "sim/direction.h"

namespace {

constexpr double FieldLeft = 10;
constexpr double FieldRight = 630;
constexpr double FieldTop = 10;
constexpr double FieldBottom = 470;

constexpr double LeftBand = 100;
constexpr double RightBand = 540;
constexpr double TopBand = 100;
constexpr double BottomBand = 380;

// The turn is PI / (2 + 0.1 × draw): PI/2 for draw 0 down to PI/6 for 40.
constexpr int TurnSteps = 40;
constexpr double TurnBase = 2;
constexpr double TurnStep = 0.1;

void Clamp(Motion& agent) {
  if (agent.x < FieldLeft) {
    agent.x = static_cast<float>(FieldLeft);
  } else if (agent.x > FieldRight) {
    agent.x = static_cast<float>(FieldRight);
  }
  if (agent.y < FieldTop) {
    agent.y = static_cast<float>(FieldTop);
  } else if (agent.y > FieldBottom) {
    agent.y = static_cast<float>(FieldBottom);
  }
}

WallZone ZoneOf(const Motion& agent) {
  WallZone zone = 0;
  if (agent.x <= LeftBand) {
    zone += ZoneLeft;
  } else if (agent.x >= RightBand) {
    zone += ZoneRight;
  }
  if (agent.y <= TopBand) {
    zone += ZoneTop;
  } else if (agent.y >= BottomBand) {
    zone += ZoneBottom;
  }
  return zone;
}

void Turn(Motion& agent, bool clockwise, RandomSource& random) {
  const double turn = PI / (TurnBase + TurnStep * random.UpTo(TurnSteps));
  const double heading = agent.heading;
  agent.heading = static_cast<float>(clockwise ? heading + turn : heading - turn);
}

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

}  // namespace

WallZone ApplyWalls(Motion& agent, float dirX, float dirY, RandomSource& random) {
  Clamp(agent);
  const WallZone zone = ZoneOf(agent);
  TurnFromWalls(agent, dirX, dirY, random);
  return zone;
}

// Outside every band no rule turns the agent, and its direction is not
// needed.
WallZone ApplyWallsByQuadrant(Motion& agent, RandomSource& random) {
  Clamp(agent);
  const WallZone zone = ZoneOf(agent);
  if (zone == 0) return zone;
  float signX;
  float signY;
  DirectionSigns(agent.heading, signX, signY);
  TurnFromWalls(agent, signX, signY, random);
  return zone;
}
