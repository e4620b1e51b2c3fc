// What a sweep covers and how it splits into shards: one cell per count of
// officers and thieves (officers-major), the seeds of each and the frame
// limit; shard K of N holds every N-th cell from the K-th, so the slow
// few-officer cells are dealt over all shards alike.
#pragma once

#include <string>
#include <vector>

#include "tools/lab/options.h"

struct CountRange {
  int first;
  int last;
  int Count() const { return last - first + 1; }
};

struct Shard {
  int index;  // 1..count
  int count;
};

struct SweepPlan {
  CountRange officers;
  CountRange thieves;
  SeedRange seeds;
  int maxFrames;
  Shard shard;  // 1/1 unless --shard says otherwise

  int Cells() const { return officers.Count() * thieves.Count(); }
  int OfficersOf(int cell) const { return officers.first + cell / thieves.Count(); }
  int ThievesOf(int cell) const { return thieves.first + cell % thieves.Count(); }
  // -1 when the counts lie outside the sweep.
  int CellOf(int officersInCell, int thievesInCell) const;
  int ShardOf(int cell) const { return cell % shard.count + 1; }
  // This run's cells, ascending.
  std::vector<int> ShardCells() const;
};

constexpr int DefaultSweepFrames = 36000;

// The options that define a sweep; the same read its parts' headers.
extern const std::string_view SweepPlanOptions[5];

// From --officers, --thieves, --seeds, --max-frames and --shard; throws
// UsageError when one is missing or bad.
SweepPlan ReadSweepPlan(const Options& options);

// The options that give this plan, its shard last.
std::string PlanArguments(const SweepPlan& plan);

// Everything but which of the shards.
bool SameSweep(const SweepPlan& a, const SweepPlan& b);

// "4x7": officers x thieves of a cell.
std::string CellName(const SweepPlan& plan, int cell);
