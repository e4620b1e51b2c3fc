// The sweep's picture: two heat maps over officers × thieves, the median
// chase time and the share of chases that never ended, with axes, colour
// scales and a title, drawn on the headless screen and saved as PNG.
#pragma once

#include <vector>

struct SweepCell {
  int officers;
  int thieves;
  int chases;
  int ended;
  // Over every chase of the cell, those never ended counting as longest;
  // negative when that median is a chase that never ended.
  double medianSeconds;
};

struct SweepPicture {
  int firstOfficers, lastOfficers;
  int firstThieves, lastThieves;
  int maxFrames;
  int seedsPerCell;
  // One per combination, officers-major.
  std::vector<SweepCell> cells;
};

// Needs the headless platform started. Throws std::runtime_error when the
// file cannot be written.
void SaveHeatMaps(const SweepPicture& picture, const char* path);
