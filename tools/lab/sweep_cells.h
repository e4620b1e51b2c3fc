// One cell of a sweep: the chases of one count of officers and thieves,
// summed up by their median, kept exactly as frames so that a cell read back
// from a shard's file draws and prints as the one computed.
#pragma once

#include <vector>

struct SweepCell {
  int officers;
  int thieves;
  int chases;
  int ended;
  // The two middle chases' frames (the same one for an odd count), over
  // every chase of the cell, those never ended counting as longest; -1 for
  // one never ended.
  int medianLowFrame;
  int medianHighFrame;
  // Negative when the median is a chase that never ended.
  double medianSeconds;
};

// caughtFrames: each chase's allCaughtFrame, -1 when it never ended.
SweepCell Summarize(int officersInCell, int thievesInCell, std::vector<int> caughtFrames);

// The cell with medianSeconds worked out from its median frames.
SweepCell WithMedianSeconds(SweepCell cell);
