#include "sim/placement.h"

#include "sim/angles.h"

namespace {

// Thieves land anywhere inside the clamp rectangle, officers in the
// 100 × 100 square around the centre of the field.
constexpr int ThiefLeft = 10;
constexpr int ThiefTop = 10;
constexpr int ThiefSpreadX = 620;
constexpr int ThiefSpreadY = 460;
constexpr int OfficerLeft = 270;
constexpr int OfficerTop = 190;
constexpr int OfficerSpread = 100;

// Top speed 1.0 .. 4.5 in steps of 0.005.
constexpr int TopSpeedSteps = 700;
constexpr int TopSpeedOffset = 200;
constexpr double TopSpeedScale = 200;

// Heading -PI .. PI in steps of 0.00001.
constexpr int HeadingSteps = 628318;
constexpr double HeadingStep = 0.00001;

// The four draws in their fixed order: x, y, top speed, heading.
Motion PlacedMotion(RandomSource& random, int left, int spreadX, int top, int spreadY) {
  Motion m{};
  m.x = static_cast<float>(random.UpTo(spreadX) + left);
  m.y = static_cast<float>(random.UpTo(spreadY) + top);
  m.topSpeed = static_cast<float>((random.UpTo(TopSpeedSteps) + TopSpeedOffset) / TopSpeedScale);
  m.heading = static_cast<float>(random.UpTo(HeadingSteps) * HeadingStep - PI);
  return m;
}

}  // namespace

void PlaceAgents(ChaseState& chase, RandomSource& random) {
  chase.chaseFrame = 0;
  chase.allCaughtFrame = 0;
  for (int i = 0; i < chase.thiefCount; ++i) {
    chase.thieves[i].caught = 0;
    chase.thieves[i].motion = PlacedMotion(random, ThiefLeft, ThiefSpreadX, ThiefTop, ThiefSpreadY);
  }
  for (int j = 0; j < chase.officerCount; ++j) {
    chase.officers[j].motion = PlacedMotion(random, OfficerLeft, OfficerSpread, OfficerTop, OfficerSpread);
    chase.officers[j].target = -1;
  }
}

std::int32_t CountFreeThieves(const ChaseState& chase) {
  std::int32_t free = 0;
  for (int i = 0; i < chase.thiefCount; ++i) {
    if (chase.thieves[i].caught == 0) ++free;
  }
  return free;
}
