#include "sim/positions.h"

namespace {

// Padding lies this far outside the field: no reach of the chase gets there.
constexpr float FarAway = 1.0e6f;
// Nobody's target, and no thief.
constexpr std::int64_t PaddingMark = -2;

void Pad(double* x, double* y, std::int64_t* mark, int count) {
  for (int k = count; k < PaddedLength(count); ++k) {
    x[k] = FarAway;
    y[k] = FarAway;
    mark[k] = PaddingMark;
  }
}

}  // namespace

void GatherOfficers(const ChaseState& chase, PaddedOfficers& out) {
  for (int k = 0; k < chase.officerCount; ++k) {
    out.x[k] = chase.officers[k].motion.x;
    out.y[k] = chase.officers[k].motion.y;
    out.target[k] = chase.officers[k].target;
  }
  Pad(out.x, out.y, out.target, chase.officerCount);
}

void GatherThieves(const ChaseState& chase, PaddedThieves& out) {
  out.count = 0;
  for (int i = 0; i < chase.thiefCount; ++i) {
    const ThiefRecord& thief = chase.thieves[i];
    if (thief.caught != 0) continue;
    out.x[out.count] = thief.motion.x;
    out.y[out.count] = thief.motion.y;
    out.index[out.count] = i;
    ++out.count;
  }
  Pad(out.x, out.y, out.index, out.count);
}
