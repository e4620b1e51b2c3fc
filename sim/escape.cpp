#include "sim/escape.h"

#include "sim/angles.h"
#include "sim/gap_sectors.h"

namespace {

// A runner-up gap this wide is worth taking instead of running into a wall.
constexpr double FallBackWidth = ThirdPi;
static_assert(SectorLimit < FallBackWidth, "the sectors must find every runner-up that matters");

// Headings along a wall, turned slightly away from it.
constexpr float AlongLeftDown = 1.5f;
constexpr float AlongLeftUp = -1.5f;
constexpr float AlongRightDown = 1.6f;
constexpr float AlongRightUp = -1.6f;
constexpr float AlongTopLeft = 3.0f;
constexpr float AlongTopRight = 0.1f;
constexpr float AlongBottomLeft = -3.0f;
constexpr float AlongBottomRight = -0.1f;

void WrapBearings(float bearings[], int count) {
  for (int k = 0; k < count; ++k) bearings[k] = Wrapped(bearings[k]);
}

inline bool PointsIntoWall(WallZone zone, float h) {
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
inline float AlongWall(WallZone zone, float h) {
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

// Inline in the escape, which takes it for every thief with threats; the
// reference rules call it as AwayFromWalls.
inline float AwayFrom(const Gap& best, const Gap& runnerUp, WallZone zone) {
  float h = best.heading;
  if (h < 0) h = static_cast<float>(h + TwoPi);
  if (PointsIntoWall(zone, h)) {
    if (runnerUp.width > FallBackWidth) h = runnerUp.heading;
    if (PointsIntoWall(zone, h)) h = AlongWall(zone, h);
  }
  return h;
}

}  // namespace

float AwayFromWalls(const Gap& best, const Gap& runnerUp, WallZone zone) { return AwayFrom(best, runnerUp, zone); }

// Long lists take the sectors' shortcut, and the sort where it finds no
// gap surely the widest.
float EscapeHeading(float bearings[], int count, float current, WallZone zone) {
  if (count == 0) return current;
  Gap best{0, current};
  Gap runnerUp{0, current};
  if (count < SectorsFrom) {
    WrapBearings(bearings, count);
    ChooseGapsSorted(bearings, count, best, runnerUp);
  } else if (!ChooseGapsBySector(bearings, count, best, runnerUp)) {
    best = runnerUp = Gap{0, current};
    ChooseGapsSorted(bearings, count, best, runnerUp);
  }
  return AwayFrom(best, runnerUp, zone);
}
