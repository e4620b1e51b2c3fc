#include "sim/escape.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "sim/angles.h"
#include "sim/chase_state.h"
#include "sim/distance.h"
#include "sim/positions.h"

namespace {

// The pursuer counts from farther away than any other officer.
const Reach PursuerThreatReach = MakeReach(400);
const Reach ThreatReach = MakeReach(200);

// A runner-up gap this wide is worth taking instead of running into a wall.
constexpr double FallBackWidth = ThirdPi;

// Headings along a wall, turned slightly away from it.
constexpr float AlongLeftDown = 1.5f;
constexpr float AlongLeftUp = -1.5f;
constexpr float AlongRightDown = 1.6f;
constexpr float AlongRightUp = -1.6f;
constexpr float AlongTopLeft = 3.0f;
constexpr float AlongTopRight = 0.1f;
constexpr float AlongBottomLeft = -3.0f;
constexpr float AlongBottomRight = -0.1f;

struct Gap {
  float width;
  float heading;
};

// Bearings into [0, 2PI).
void WrapBearings(float bearings[], int count) {
  for (int k = 0; k < count; ++k) {
    if (bearings[k] < 0) bearings[k] = static_cast<float>(bearings[k] + TwoPi);
  }
}

// Equal bearings are interchangeable, so any sort yields the order an
// exchange sort would.
void SortDescending(float bearings[], int count) { std::sort(bearings, bearings + count, std::greater<>()); }

// Gap k is the empty sector from bearing k towards smaller angles; the last
// one wraps around through 0.
void MeasureGaps(const float bearings[], int count, float gaps[]) {
  for (int k = 0; k < count - 1; ++k) {
    gaps[k] = static_cast<float>(static_cast<double>(bearings[k]) - bearings[k + 1]);
  }
  const float wrappedFirst = static_cast<float>(bearings[0] - TwoPi);
  gaps[count - 1] = static_cast<float>(static_cast<double>(bearings[count - 1]) - wrappedFirst);
}

// The runner-up is the record the widest gap displaced, not the second
// widest gap.
void ChooseGaps(const float bearings[], const float gaps[], int count, Gap& best, Gap& runnerUp) {
  for (int k = 0; k < count; ++k) {
    if (gaps[k] > best.width) {
      runnerUp = best;
      best.width = gaps[k];
      best.heading = static_cast<float>(bearings[k] - gaps[k] * 0.5);
    }
  }
}

bool PointsIntoWall(WallZone zone, float h) {
  switch (zone) {
    case ZoneLeft: return h > HalfPi && h < ThreeHalfPi;
    case ZoneRight: return h < HalfPi || h > ThreeHalfPi;
    case ZoneTop: return h > PI && h < TwoPi;
    case ZoneBottom: return h < PI;
    case ZoneTop + ZoneLeft: return h > HalfPi && h < TwoPi;
    case ZoneTop + ZoneRight: return h < HalfPi || h > PI;
    case ZoneBottom + ZoneLeft: return h < ThreeHalfPi;
    case ZoneBottom + ZoneRight: return h < PI || h > ThreeHalfPi;
    default: return false;
  }
}

// For a heading that points into the walls of the zone: the way along a
// wall on the side of the diagonal into the corner that it lies on.
float AlongWall(WallZone zone, float h) {
  switch (zone) {
    case ZoneLeft: return h < PI ? AlongLeftDown : AlongLeftUp;
    case ZoneRight: return h < HalfPi ? AlongRightDown : AlongRightUp;
    case ZoneTop: return h < ThreeHalfPi ? AlongTopLeft : AlongTopRight;
    case ZoneBottom: return h < HalfPi ? AlongBottomRight : AlongBottomLeft;
    case ZoneTop + ZoneLeft: return h < FiveQuarterPi ? AlongLeftDown : AlongTopRight;
    case ZoneTop + ZoneRight: return h > PI && h < SevenQuarterPi ? AlongTopLeft : AlongRightDown;
    case ZoneBottom + ZoneLeft: return h < ThreeQuarterPi ? AlongBottomRight : AlongLeftUp;
    case ZoneBottom + ZoneRight: return h > QuarterPi && h < PI ? AlongBottomLeft : AlongRightUp;
    default: return h;
  }
}

}  // namespace

bool ScanThreats(int i, const PaddedPositions& officerPositions, const Reach& danger, const Reach& pursuerDanger,
                 double* dy, double* dx, int& count) {
  const ThreatReaches reaches{ThreatReach.maxUnroundedSum, PursuerThreatReach.maxUnroundedSum, danger.maxUnroundedSum,
                              pursuerDanger.maxUnroundedSum};
  const Motion& thief = thieves[i].motion;
  return ActiveKernels().threats(officerPositions, officerCount, thief.x, thief.y, i, reaches, dy, dx, count);
}

float EscapeHeading(float bearings[], int count, float current, WallZone zone) {
  if (count == 0) return current;
  float gaps[AgentCapacity];
  WrapBearings(bearings, count);
  SortDescending(bearings, count);
  MeasureGaps(bearings, count, gaps);
  Gap best{0, current};
  Gap runnerUp{0, current};
  ChooseGaps(bearings, gaps, count, best, runnerUp);

  float h = best.heading;
  if (h < 0) h = static_cast<float>(h + TwoPi);
  if (PointsIntoWall(zone, h)) {
    if (runnerUp.width > FallBackWidth) h = runnerUp.heading;
    if (PointsIntoWall(zone, h)) h = AlongWall(zone, h);
  }
  return h;
}

void EscapeHeading(int i, WallZone zone) {
  PaddedPositions officerPositions;
  GatherOfficers(officerPositions);
  double dy[LaneCapacity];
  double dx[LaneCapacity];
  float bearings[AgentCapacity];
  int count = 0;
  ScanThreats(i, officerPositions, NoReach, NoReach, dy, dx, count);
  ActiveKernels().atan2(dy, dx, bearings, count);
  thieves[i].motion.heading = EscapeHeading(bearings, count, thieves[i].motion.heading, zone);
}
