// The sweep's picture: two heat maps over officers × thieves, the median
// chase time and the share of chases that never ended, with axes, colour
// scales and a title, drawn on the headless screen and saved as PNG.
#pragma once

#include <vector>

#include "tools/lab/sweep_cells.h"

struct SweepPicture {
  int firstOfficers, lastOfficers;
  int firstThieves, lastThieves;
  int maxFrames;
  int seedsPerCell;
  // One per combination, officers-major.
  std::vector<SweepCell> cells;
};

// Needs the headless platform started. False when the file cannot be
// written.
bool SaveHeatMaps(const SweepPicture& picture, const char* path);
