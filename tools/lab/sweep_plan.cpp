/*
 * Turns the sweep options into a SweepPlan and back into text, and numbers the plan's cells.
 * ReadSweepPlan reads the count ranges first, because the shard is checked against the number of
 * cells they give. PlanArguments writes text that ReadSweepPlan takes back from a part's header,
 * so the two have to agree on names and formats.
 */
#include "tools/lab/sweep_plan.h"

#include <charconv>
#include <limits>

#include "sim/chase_state.h"

namespace {

CountRange ReadCounts(const Options& options, std::string_view name) {
  const SeedRange range = options.Seeds(name);
  if (range.first < MinAgents || range.last > MaxAgents) {
    throw UsageError(std::string(name) + ": counts run from " + std::to_string(MinAgents) + " to " +
                     std::to_string(MaxAgents));
  }
  return {static_cast<int>(range.first), static_cast<int>(range.last)};
}

// Returns 0 for anything but a whole positive int, such as empty text, 3x, -2 or an overflow, so
// one value marks every bad input.
int ParsePositive(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || value < 1) return 0;
  return value;
}

Shard ReadShard(const Options& options, int cells) {
  if (!options.Has("--shard")) return {1, 1};
  const std::string_view text = options.Value("--shard");
  const std::size_t slash = text.find('/');
  const Shard shard = slash == std::string_view::npos
                          ? Shard{0, 0}
                          : Shard{ParsePositive(text.substr(0, slash)), ParsePositive(text.substr(slash + 1))};
  // One test catches the bad forms: 4/3 has K above N, a bad K gives index 0, and a bad N gives
  // count 0, which a valid K exceeds.
  if (shard.index < 1 || shard.index > shard.count) {
    throw UsageError("--shard: '" + std::string(text) + "' is not K/N with 1 <= K <= N");
  }
  // Shard K starts at cell K-1, so more shards than cells would leave the last ones empty.
  if (shard.count > cells) {
    throw UsageError("--shard: " + std::to_string(shard.count) + " shards for " + std::to_string(cells) +
                     " combinations; at most one shard per combination");
  }
  return shard;
}

}  // namespace

const std::string_view SweepPlanOptions[5] = {"--officers", "--thieves", "--seeds", "--max-frames", "--shard"};

int SweepPlan::CellOf(int officersInCell, int thievesInCell) const {
  if (officersInCell < officers.first || officersInCell > officers.last || thievesInCell < thieves.first ||
      thievesInCell > thieves.last) {
    return -1;
  }
  // With officers 1..4 and thieves 5..9, 3 officers and 7 thieves give 2 * 5 + 2 = 12; OfficersOf
  // and ThievesOf turn 12 back into 3 and 7.
  return (officersInCell - officers.first) * thieves.Count() + (thievesInCell - thieves.first);
}

std::vector<int> SweepPlan::ShardCells() const {
  std::vector<int> cells;
  // Of 10 cells shard 2/3 gets 1, 4 and 7, for which ShardOf returns 2.
  for (int cell = shard.index - 1; cell < Cells(); cell += shard.count) cells.push_back(cell);
  return cells;
}

SweepPlan ReadSweepPlan(const Options& options) {
  SweepPlan plan{ReadCounts(options, "--officers"),
                 ReadCounts(options, "--thieves"),
                 options.Seeds("--seeds"),
                 options.Int("--max-frames", 1, std::numeric_limits<int>::max(), DefaultSweepFrames),
                 {1, 1}};
  plan.shard = ReadShard(options, plan.Cells());
  return plan;
}

std::string PlanArguments(const SweepPlan& p) {
  auto range = [](auto first, auto last) { return std::to_string(first) + ".." + std::to_string(last); };
  const std::string text = "--officers " + range(p.officers.first, p.officers.last) + " --thieves " +
                           range(p.thieves.first, p.thieves.last) + " --seeds " + range(p.seeds.first, p.seeds.last) +
                           " --max-frames " + std::to_string(p.maxFrames);
  // The shard is written even when it is 1/1, since a part's header is refused without it.
  return text + " --shard " + std::to_string(p.shard.index) + "/" + std::to_string(p.shard.count);
}

// Shards 1/3 and 2/3 of one sweep match, but 1/3 and 1/4 do not, as they deal the cells out
// differently. A field added to SweepPlan that defines the sweep has to be compared here too.
bool SameSweep(const SweepPlan& a, const SweepPlan& b) {
  return a.officers.first == b.officers.first && a.officers.last == b.officers.last &&
         a.thieves.first == b.thieves.first && a.thieves.last == b.thieves.last && a.seeds.first == b.seeds.first &&
         a.seeds.last == b.seeds.last && a.maxFrames == b.maxFrames && a.shard.count == b.shard.count;
}

std::string CellName(const SweepPlan& plan, int cell) {
  return std::to_string(plan.OfficersOf(cell)) + "x" + std::to_string(plan.ThievesOf(cell));
}
