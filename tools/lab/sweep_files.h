// A sweep's files: the picture and CSV of a whole sweep, and a shard's part,
// whose first line records the whole sweep and the shard:
//   # murvello-lab VERSION sweep --officers A..B --thieves C..D --seeds S..T
//     --max-frames F --shard K/N            (one line)
//   officers,thieves,chases,ended,medianLowFrame,medianHighFrame
//   one line per cell of the shard
//   # complete, M cells
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/lab/output_file.h"
#include "tools/lab/sweep_cells.h"
#include "tools/lab/sweep_plan.h"

// Needs the headless platform started. cells: every cell of the plan, in
// order. csv may be null.
void SaveSweep(const SweepPlan& plan, const std::vector<SweepCell>& cells, PendingFile& picture, PendingFile* csv);

void SavePart(const SweepPlan& plan, const std::vector<SweepCell>& cells, PendingFile& part);

struct SweepPart {
  std::string path;
  std::string version;
  SweepPlan plan;
  std::vector<SweepCell> cells;
  // Why the part is not complete (its last line missing, or cut off: a
  // copy from another machine that stopped half-way); empty when complete.
  std::string unfinished;
};

// Throws std::runtime_error naming the file (and line) when it cannot be
// read or is no part of a sweep.
SweepPart ReadPart(const std::string& path);
// The same for the file's text.
SweepPart ReadPartText(const std::string& path, std::string_view text);
