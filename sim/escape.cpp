#include "sim/escape.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "sim/angles.h"
#include "sim/chase_state.h"
#include "sim/distance.h"

namespace {

constexpr int ListCapacity = 100;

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

// Bearings in [0, 2PI) from thief i towards each officer that threatens it.
int CollectThreatBearings(int i, float bearings[]) {
  const Motion& thief = thieves[i].motion;
  int count = 0;
  for (int k = 0; k < officerCount; ++k) {
    const Motion& officer = officers[k].motion;
    const double dx = static_cast<double>(officer.x) - thief.x;
    const double dy = static_cast<double>(officer.y) - thief.y;
    const float sumOfSquares = SumOfSquares(dx, dy);
    const bool threat = (officers[k].target == i && IsWithin(sumOfSquares, PursuerThreatReach)) ||
                        IsWithin(sumOfSquares, ThreatReach);
    if (!threat) continue;
    float bearing = static_cast<float>(std::atan2(dy, dx));
    if (bearing < 0) bearing = static_cast<float>(bearing + TwoPi);
    bearings[count++] = bearing;
  }
  return count;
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

void EscapeHeading(int i, WallZone zone) {
  float bearings[ListCapacity];
  float gaps[ListCapacity];
  const int count = CollectThreatBearings(i, bearings);
  if (count == 0) return;

  SortDescending(bearings, count);
  MeasureGaps(bearings, count, gaps);
  const float current = thieves[i].motion.heading;
  Gap best{0, current};
  Gap runnerUp{0, current};
  ChooseGaps(bearings, gaps, count, best, runnerUp);

  float h = best.heading;
  if (h < 0) h = static_cast<float>(h + TwoPi);
  if (PointsIntoWall(zone, h)) {
    if (runnerUp.width > FallBackWidth) h = runnerUp.heading;
    if (PointsIntoWall(zone, h)) h = AlongWall(zone, h);
  }
  thieves[i].motion.heading = h;
}
