#include "sim/positions.h"

namespace {

// Padding lies this far outside the field: no reach of the chase gets there.
constexpr float FarAway = 1.0e6f;
// Nobody's target, and never a free thief.
constexpr std::int64_t PaddingMark = -2;

void Pad(double* x, double* y, std::int64_t* mark, int count) {
  for (int k = count; k < LaneCapacity; ++k) {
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
  for (int k = 0; k < chase.thiefCount; ++k) {
    out.x[k] = chase.thieves[k].motion.x;
    out.y[k] = chase.thieves[k].motion.y;
    out.caught[k] = chase.thieves[k].caught;
  }
  Pad(out.x, out.y, out.caught, chase.thiefCount);
}
