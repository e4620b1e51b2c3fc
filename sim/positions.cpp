#include "sim/positions.h"

namespace {

// Padding lies this far outside the field: no reach of the chase gets there.
constexpr float FarAway = 1.0e6f;
constexpr std::int64_t PaddingTag = -2;

void Pad(PaddedPositions& positions, int count) {
  for (int k = count; k < LaneCapacity; ++k) {
    positions.x[k] = FarAway;
    positions.y[k] = FarAway;
    positions.tag[k] = PaddingTag;
  }
}

}  // namespace

void GatherOfficers(PaddedPositions& out) {
  for (int k = 0; k < officerCount; ++k) {
    out.x[k] = officers[k].motion.x;
    out.y[k] = officers[k].motion.y;
    out.tag[k] = officers[k].target;
  }
  Pad(out, officerCount);
}

void GatherThieves(PaddedPositions& out) {
  for (int k = 0; k < thiefCount; ++k) {
    out.x[k] = thieves[k].motion.x;
    out.y[k] = thieves[k].motion.y;
    out.tag[k] = thieves[k].caught;
  }
  Pad(out, thiefCount);
}
