// sweep: chases for every count of officers and thieves in two ranges, on
// every core, summed up as a heat map and a CSV; or one shard of them, for
// merge to put together.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/path_text.h"
#include "tools/lab/command.h"
#include "tools/lab/counted.h"
#include "tools/lab/lab_chase.h"
#include "tools/lab/options.h"
#include "tools/lab/output_file.h"
#include "tools/lab/progress.h"
#include "tools/lab/sweep_files.h"
#include "tools/lab/worker_pool.h"

namespace {

constexpr std::string_view Valued[] = {"--officers", "--thieves", "--seeds", "--max-frames",
                                       "--out",      "--csv",     "--jobs",  "--shard"};
constexpr std::string_view Flags[] = {"--resume"};
// Limits the chases of one run, which for a sharded sweep means those of its shard.
constexpr std::uint64_t MaxChases = 10'000'000;

void PrintHelp(std::FILE* out) {
  std::fprintf(out,
               "murvello-lab sweep --officers A..B --thieves C..D --seeds S..T [--max-frames N]\n"
               "                   (--out FILE.png [--csv FILE] | --shard K/N --csv PART [--resume])\n"
               "                   [--jobs J]\n"
               "  Runs one chase per seed for every count of officers A..B and thieves C..D,\n"
               "  on every core, and draws two heat maps over officers x thieves: the median\n"
               "  chase time (chases never ended count as the longest; black where the median\n"
               "  never ended) and the share of chases that never ended. Every output is\n"
               "  checked before the first chase and written whole or not at all. A progress\n"
               "  bar with the time left appears on stderr when stderr is a terminal.\n"
               "  --officers A..B  officer counts, %d..%d (one value A: A..A)\n"
               "  --thieves C..D   thief counts, %d..%d\n"
               "  --seeds S..T     the seeds of each combination, 0..4294967295\n"
               "  --max-frames N   frames to run each chase at most (default %d, 10 minutes)\n"
               "  --out FILE.png   the picture (PNG only)\n"
               "  --csv FILE       one line per combination under the header\n"
               "                   officers,thieves,chases,ended,medianSeconds,neverEndedShare\n"
               "                   (medianSeconds empty when the median chase never ended)\n"
               "  --shard K/N      only shard K of N: every N-th combination from the K-th;\n"
               "                   --csv then names the shard's part, which records the whole\n"
               "                   sweep, and murvello-lab merge draws the picture from all N\n"
               "  --resume         skip the shard when its part is already complete\n"
               "  --jobs J         worker threads, 1..%d (default: one per core, here %d)\n",
               MinAgents, MaxAgents, MinAgents, MaxAgents, DefaultSweepFrames, MaxJobs, DefaultJobs());
}

// Keeps an option not given apart from its value, as Run checks which outputs were asked for in
// combination.
std::optional<std::string> Path(const Options& options, std::string_view name) {
  if (!options.Has(name)) return std::nullopt;
  return std::string(options.Value(name));
}

// Why the part at `path` must be made, or nothing when it is complete.
std::optional<std::string> WhyRun(const SweepPlan& plan, const std::string& path) {
  std::error_code unseen;
  // The error code keeps a failed lookup from throwing: it counts as a part that is not there, and
  // the shard is run.
  if (!std::filesystem::exists(platform::PathFromUtf8(path), unseen)) return path + " is not there yet";
  try {
    const SweepPart part = ReadPart(path);
    // A part made by another version does not count as complete, even when its sweep is the same.
    if (part.version != MURVELLO_VERSION) return path + " was made by murvello-lab " + part.version;
    // The shard's index is compared on its own besides SameSweep, so the part of another shard of
    // the same sweep is not taken for this one.
    if (!SameSweep(part.plan, plan) || part.plan.shard.index != plan.shard.index) {
      return path + " holds another sweep or shard";
    }
    if (!part.unfinished.empty()) return path + " is incomplete (" + part.unfinished + ")";
    return std::nullopt;
  } catch (const std::runtime_error& error) {
    // A part that cannot be read is a reason to run the shard again, not a failure of the command,
    // so the message is returned and not thrown on.
    return error.what();
  }
}

// The chases of the plan's shard, the largest counts first as they take
// longest per frame, so that no long chase starts last.
std::vector<SweepCell> RunCells(const SweepPlan& plan, int jobs) {
  const std::vector<int> cells = plan.ShardCells();
  const std::uint64_t seeds = plan.seeds.Count();
  const std::uint64_t chases = cells.size() * seeds;
  // Maps a chase's index to its cell: the seeds of a cell lie side by side and the cells are taken
  // from the back. With 3 cells of 10 seeds, indexes 0 to 9 belong to cells[2], and index 25 gives
  // 25 / 10 = 2, so cells[0].
  auto cellOf = [&](std::uint64_t index) { return cells[cells.size() - 1 - index / seeds]; };
  std::vector<ChaseOutcome> results;
  {
    // The bar lives in this block so that its line is wiped before Run prints the closing message.
    ProgressBar progress(chases);
    results = RunInWorkers<ChaseOutcome>(
        chases, static_cast<int>(std::min<std::uint64_t>(jobs, chases)),
        [&](std::uint64_t index) {
          const int cell = cellOf(index);
          // The remainder picks the seed within the cell: index 25 with 10 seeds per cell runs
          // seed first + 5. Every cell thus gets the same seeds, and its median differs from
          // another's by the counts and not by the choice of seeds.
          LabChase chase({plan.seeds.first + static_cast<std::uint32_t>(index % seeds), plan.OfficersOf(cell),
                          plan.ThievesOf(cell)});
          return chase.Run(plan.maxFrames);
        },
        [&](std::uint64_t done) { progress.Update(done); });
  }

  std::vector<SweepCell> summed;
  for (std::size_t k = 0; k < cells.size(); ++k) {
    // The inverse of cellOf, and it must change together with it. With 3 cells of 10 seeds, k = 0
    // starts at (3 - 1 - 0) * 10 = 20, where the chases of cells[0] lie. The summed cells thus
    // come out in the order of ShardCells, although they ran in reverse.
    const std::uint64_t first = (cells.size() - 1 - k) * seeds;
    std::vector<int> frames;
    for (std::uint64_t index = first; index < first + seeds; ++index) frames.push_back(results[index].allCaughtFrame);
    // allCaughtFrame is passed on as it is, with -1 for a chase that never ended, which is the
    // form Summarize expects.
    summed.push_back(Summarize(plan.OfficersOf(cells[k]), plan.ThievesOf(cells[k]), std::move(frames)));
  }
  return summed;
}

int Run(std::span<const std::string_view> args) {
  const Options options(args, Valued, Flags);
  const SweepPlan plan = ReadSweepPlan(options);
  const bool sharded = options.Has("--shard");
  const int jobs = options.Int("--jobs", 1, MaxJobs, DefaultJobs());
  const std::optional<std::string> out = Path(options, "--out");
  const std::optional<std::string> csv = Path(options, "--csv");
  // These checks fix which outputs exist further down: a sharded run has a --csv and no --out, a
  // whole sweep has an --out and perhaps a --csv, and --resume implies --shard. The dereferences
  // of `csv`, `out`, `table` and `picture` below rely on this.
  if (sharded && out) throw UsageError("--out: a shard writes only its --csv part; merge draws the picture");
  if (sharded && !csv) throw UsageError("--shard needs --csv PART, the file for the shard's cells");
  if (!sharded && !out) throw UsageError("missing --out");
  if (!sharded && options.Has("--resume")) throw UsageError("--resume needs --shard");
  if (out) RequirePngName("--out", *out);
  // Counts this shard's cells only, so a sweep over the limit can still be run in parts: 400
  // combinations of 100000 seeds make 40000000 chases, but each of 4 shards has 100 combinations
  // and exactly the 10000000 allowed.
  const std::uint64_t cells = plan.ShardCells().size();
  const std::uint64_t chases = cells * plan.seeds.Count();
  if (chases > MaxChases) {
    throw UsageError("--seeds: " + std::to_string(chases) + " chases, at most " + std::to_string(MaxChases));
  }

  const std::string shardName = "shard " + std::to_string(plan.shard.index) + "/" + std::to_string(plan.shard.count);
  if (options.Has("--resume")) {
    // `csv` holds a value here, since --resume was refused without --shard and --shard without
    // --csv.
    const std::optional<std::string> why = WhyRun(plan, *csv);
    // Returns before a work file is made, so a complete part is left untouched and the run counts
    // as a success.
    if (!why) {
      std::printf("%s already complete in %s\n", shardName.c_str(), csv->c_str());
      return 0;
    }
    // Goes to stderr, which leaves the closing line as the only text on standard output.
    std::fprintf(stderr, "murvello-lab: sweep: running %s: %s\n", shardName.c_str(), why->c_str());
  }

  std::optional<PendingFile> picture;
  // Both work files are made before the chases, so an output that cannot be written fails now and
  // not after a long run. If the second throws, the first is removed by its destructor.
  if (out) picture.emplace(*out);
  std::optional<PendingFile> table;
  if (csv) table.emplace(*csv);

  const std::vector<SweepCell> summed = RunCells(plan, jobs);
  if (sharded) {
    // A sharded run saves its cells as a part for merge, with no picture. The other branch hands
    // over a null table when no --csv was asked for.
    SavePart(plan, summed, *table);
  } else {
    SaveSweep(plan, summed, *picture, table ? &*table : nullptr);
  }
  // For a shard these are its own chases and combinations, not those of the whole sweep.
  const std::string done = Chases(static_cast<long long>(chases)) + " over " +
                           Counted(static_cast<long long>(cells), "combination", "combinations");
  if (sharded) {
    std::printf("%s, %s: %s\n", done.c_str(), shardName.c_str(), csv->c_str());
  } else {
    std::printf("%s: %s\n", done.c_str(), out->c_str());
  }
  return 0;
}

}  // namespace

const Command SweepCommand{"sweep", "chases over ranges of officers and thieves, as a heat map", PrintHelp, Run};
