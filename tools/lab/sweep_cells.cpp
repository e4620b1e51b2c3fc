/*
 * Reduces the chases of one cell to the number that ended and a median. Chases that never ended
 * are raised from -1 to the largest int, so that sorting puts them last instead of first, and
 * turned back to -1 on the way out. The seconds come from the two middle frames alone.
 */
#include "tools/lab/sweep_cells.h"

#include <algorithm>
#include <limits>

#include "tools/lab/lab_chase.h"

namespace {
constexpr int NeverEnded = std::numeric_limits<int>::max();
}  // namespace

SweepCell Summarize(int officersInCell, int thievesInCell, std::vector<int> caughtFrames) {
  SweepCell cell{officersInCell, thievesInCell, static_cast<int>(caughtFrames.size()), 0, -1, -1, -1};
  for (int& frame : caughtFrames) {
    if (frame >= 0) {
      ++cell.ended;
    } else {
      frame = NeverEnded;
    }
  }
  std::sort(caughtFrames.begin(), caughtFrames.end());
  const std::size_t n = caughtFrames.size();
  auto frameOrNone = [](int frame) { return frame == NeverEnded ? -1 : frame; };
  // Needs at least one chase. Four give places 1 and 2, five give place 2 twice.
  cell.medianLowFrame = frameOrNone(caughtFrames[(n - 1) / 2]);
  cell.medianHighFrame = frameOrNone(caughtFrames[n / 2]);
  return WithMedianSeconds(cell);
}

SweepCell WithMedianSeconds(SweepCell cell) {
  const bool ended = cell.medianLowFrame >= 0 && cell.medianHighFrame >= 0;
  cell.medianSeconds = ended ? (ChaseSeconds(cell.medianLowFrame) + ChaseSeconds(cell.medianHighFrame)) / 2 : -1;
  return cell;
}
