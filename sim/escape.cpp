#include "sim/escape.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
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

// A bearing into [0, 2PI).
float Wrapped(float bearing) { return bearing < 0 ? static_cast<float>(bearing + TwoPi) : bearing; }

void WrapBearings(float bearings[], int count) {
  for (int k = 0; k < count; ++k) bearings[k] = Wrapped(bearings[k]);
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
void Consider(float width, float upper, Gap& best, Gap& runnerUp) {
  if (width > best.width) {
    runnerUp = best;
    best.width = width;
    best.heading = static_cast<float>(upper - width * 0.5);
  }
}

void ChooseGapsSorted(float bearings[], int count, Gap& best, Gap& runnerUp) {
  float gaps[AgentCapacity];
  SortDescending(bearings, count);
  MeasureGaps(bearings, count, gaps);
  for (int k = 0; k < count; ++k) Consider(gaps[k], bearings[k], best, runnerUp);
}

// Long lists skip the sort: the bearings go into equal sectors by an index
// that never decreases with the bearing, so each sector's bearings are
// consecutive in the sorted order and the gaps inside a sector are no wider
// than a sector (plus roundings, covered by the margin). When a gap between
// sectors is wider than that, the widest gap, and a runner-up wide enough to
// matter, lie between sectors, where this meets them in the sorted order.
constexpr int SectorCount = 64;
constexpr int SectorsFrom = 16;
constexpr float SectorScale = static_cast<float>(SectorCount / TwoPi);
constexpr float SectorLimit = static_cast<float>(TwoPi / SectorCount * 1.001);
static_assert(SectorLimit < FallBackWidth);

// Wraps the bearings as it goes; false when no gap between sectors is surely
// the widest. A sector's bounds are set by its first bearing, so the bounds
// of empty sectors are never read.
bool ChooseGapsBySector(float bearings[], int count, Gap& best, Gap& runnerUp) {
  float lowest[SectorCount];
  float highest[SectorCount];
  std::uint64_t filled = 0;
  for (int k = 0; k < count; ++k) {
    const float b = Wrapped(bearings[k]);
    bearings[k] = b;
    const int j = std::min(static_cast<int>(b * SectorScale), SectorCount - 1);
    const std::uint64_t bit = std::uint64_t{1} << j;
    const bool first = (filled & bit) == 0;
    lowest[j] = first ? b : std::min(lowest[j], b);
    highest[j] = first ? b : std::max(highest[j], b);
    filled |= bit;
  }
  int j = std::bit_width(filled) - 1;
  const float wrappedFirst = static_cast<float>(highest[j] - TwoPi);
  float upper = lowest[j];
  filled &= ~(std::uint64_t{1} << j);
  while (filled != 0) {
    j = std::bit_width(filled) - 1;
    filled &= ~(std::uint64_t{1} << j);
    Consider(static_cast<float>(static_cast<double>(upper) - highest[j]), upper, best, runnerUp);
    upper = lowest[j];
  }
  Consider(static_cast<float>(static_cast<double>(upper) - wrappedFirst), upper, best, runnerUp);
  return best.width > SectorLimit;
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
  Gap best{0, current};
  Gap runnerUp{0, current};
  if (count < SectorsFrom) {
    WrapBearings(bearings, count);
    ChooseGapsSorted(bearings, count, best, runnerUp);
  } else if (!ChooseGapsBySector(bearings, count, best, runnerUp)) {
    best = runnerUp = Gap{0, current};
    ChooseGapsSorted(bearings, count, best, runnerUp);
  }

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
