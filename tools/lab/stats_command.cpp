// stats: one chase per seed of a range, on every core, and what they add up to.
#include <algorithm>
#include <cstdio>
#include <limits>
#include <string>

#include "tools/lab/agent_counts.h"
#include "tools/lab/chase_summary.h"
#include "tools/lab/command.h"
#include "tools/lab/counted.h"
#include "tools/lab/lab_chase.h"
#include "tools/lab/progress.h"
#include "tools/lab/worker_pool.h"

namespace {

constexpr std::string_view Valued[] = {"--seeds", OfficersOption, ThievesOption, "--max-frames", "--jobs"};
constexpr std::string_view Flags[] = {"--csv"};
constexpr std::uint64_t MaxSeeds = 10'000'000;
// How many seeds the summary names before it only counts the rest.
constexpr std::size_t ListedNotEnded = 20;

void PrintHelp(std::FILE* out) {
  std::fputs(
      "murvello-lab stats --seeds A..B [--officers N] [--thieves M] [--max-frames F]\n"
      "                   [--jobs J] [--csv]\n"
      "  Runs one chase per seed A, A+1, .., B and prints how many ended within F\n"
      "  frames, which did not, and over those that ended the median, mean, 10th and\n"
      "  90th percentile (nearest rank) and the longest chase time in seconds, counted\n"
      "  from the end of the countdown. A progress bar appears on stderr after a\n"
      "  second when stderr is a terminal.\n"
      "  --seeds A..B   the seeds, 0..4294967295 with A <= B, at most 10000000 of them\n"
      "                 (one seed A: A..A)\n",
      out);
  PrintAgentCountHelp(out);
  std::fprintf(out,
               "  --max-frames F frames to run each chase at most, 1..2147483647 (default %d)\n"
               "  --jobs J       worker threads, 1..%d (default: one per core, here %d)\n"
               "  --csv          instead of the summary, one line per seed under the header\n"
               "                 seed,allCaughtFrame,captures (allCaughtFrame -1: not ended)\n",
               DefaultMaxFrames, MaxJobs, DefaultJobs());
}

// Relies on results being in seed order: entry k belongs to seed first + k, so with --seeds
// 100..109 entry 3 is seed 103. The sum cannot wrap, since there is one result per seed and the
// last one lands on seeds.last.
void PrintCsv(const SeedRange& seeds, const std::vector<ChaseOutcome>& results) {
  std::printf("seed,allCaughtFrame,captures\n");
  for (std::size_t k = 0; k < results.size(); ++k) {
    std::printf("%u,%d,%d\n", seeds.first + static_cast<std::uint32_t>(k), results[k].allCaughtFrame,
                results[k].captures);
  }
}

void PrintSummary(const SeedRange& seeds, const AgentCounts& counts, int maxFrames,
                  const std::vector<ChaseOutcome>& results) {
  const ChaseSummary summary = Summarize(seeds, results);
  std::printf("seeds %u..%u: %s, %s, %s, at most %s each\n", seeds.first, seeds.last,
              Chases(static_cast<long long>(results.size())).c_str(), Officers(counts.officers).c_str(),
              Thieves(counts.thieves).c_str(), Frames(maxFrames).c_str());
  std::printf("ended %llu of %zu\n", static_cast<unsigned long long>(summary.ended), results.size());
  if (!summary.notEnded.empty()) {
    std::printf("not ended within %s: %s", Frames(maxFrames).c_str(), summary.notEnded.size() == 1 ? "seed" : "seeds");
    // With 23 chases not ended, 20 seeds are listed and "and 3 more" follows.
    const std::size_t listed = std::min(summary.notEnded.size(), ListedNotEnded);
    for (std::size_t k = 0; k < listed; ++k) std::printf(" %u", summary.notEnded[k]);
    if (listed < summary.notEnded.size()) {
      std::printf(" and %zu more (--csv lists every seed)", summary.notEnded.size() - listed);
    }
    std::printf("\n");
  }
  // The times cover ended chases alone, so with none there is no median or longest to print and
  // the function stops here.
  if (summary.ended == 0) {
    std::printf("no chase ended: no times\n");
    return;
  }
  std::printf("chase time (s): median %.2f  mean %.2f  p10 %.2f  p90 %.2f  longest %.2f (seed %u)\n", summary.median,
              summary.mean, summary.p10, summary.p90, summary.longest, summary.longestSeed);
}

int Run(std::span<const std::string_view> args) {
  const Options options(args, Valued, Flags);
  const SeedRange seeds = options.Seeds("--seeds");
  // The count is 64 bits wide for this test: 0..4294967295 holds 4294967296 seeds, which would
  // wrap to 0 in 32 bits and pass. The limit also bounds the results, which are held in memory
  // until the run is over.
  if (seeds.Count() > MaxSeeds) {
    throw UsageError("--seeds: " + std::to_string(seeds.Count()) + " seeds, at most " + std::to_string(MaxSeeds));
  }
  const AgentCounts counts = ReadAgentCounts(options);
  const int maxFrames = options.Int("--max-frames", 1, std::numeric_limits<int>::max(), DefaultMaxFrames);
  const int jobs = options.Int("--jobs", 1, MaxJobs, DefaultJobs());

  std::vector<ChaseOutcome> results;
  {
    // Lives in a block of its own so that its destructor wipes the progress line before the
    // results are printed.
    ProgressBar progress(seeds.Count());
    results = RunInWorkers<ChaseOutcome>(
        seeds.Count(), static_cast<int>(std::min<std::uint64_t>(jobs, seeds.Count())),
        [&](std::uint64_t index) {
          // Each index builds its own chase, seeded with first + index, so its inputs do not
          // depend on which worker takes it or when. The index also ties the outcome to its seed,
          // as the printing functions expect.
          LabChase chase({seeds.first + static_cast<std::uint32_t>(index), counts.officers, counts.thieves});
          return chase.Run(maxFrames);
        },
        [&](std::uint64_t done) { progress.Update(done); });
  }
  // Both forms print from the same results, so --csv changes the output and not the chases that
  // are run.
  if (options.Has("--csv")) {
    PrintCsv(seeds, results);
  } else {
    PrintSummary(seeds, counts, maxFrames, results);
  }
  return 0;
}

}  // namespace

const Command StatsCommand{"stats", "one chase per seed of a range, and what they add up to", PrintHelp, Run};
