// sweep: chases for every count of officers and thieves in two ranges, on
// every core, summed up as a heat map and a CSV.
#include <algorithm>
#include <cstdio>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "sim/chase_state.h"
#include "tools/lab/command.h"
#include "tools/lab/counted.h"
#include "tools/lab/heat_map.h"
#include "tools/lab/lab_chase.h"
#include "tools/lab/options.h"
#include "tools/lab/progress.h"
#include "tools/lab/worker_pool.h"

namespace {

constexpr std::string_view Valued[] = {"--officers", "--thieves", "--seeds", "--max-frames",
                                       "--out",      "--csv",     "--jobs"};
constexpr int DefaultSweepFrames = 36000;
constexpr std::uint64_t MaxChases = 10'000'000;


void PrintHelp(std::FILE* out) {
  std::fprintf(out,
               "murvello-lab sweep --officers A..B --thieves C..D --seeds S..T [--max-frames N]\n"
               "                   --out FILE.png [--csv FILE] [--jobs J]\n"
               "  Runs one chase per seed for every count of officers A..B and thieves C..D,\n"
               "  on every core, and draws two heat maps over officers x thieves: the median\n"
               "  chase time (chases never ended count as the longest; black where the median\n"
               "  never ended) and the share of chases that never ended. A progress bar with\n"
               "  the time left appears on stderr when stderr is a terminal.\n"
               "  --officers A..B  officer counts, %d..%d\n"
               "  --thieves C..D   thief counts, %d..%d\n"
               "  --seeds S..T     the seeds of each combination, 0..4294967295\n"
               "  --max-frames N   frames to run each chase at most (default %d, 10 minutes)\n"
               "  --out FILE.png   the picture\n"
               "  --csv FILE       one line per combination under the header\n"
               "                   officers,thieves,chases,ended,medianSeconds,neverEndedShare\n"
               "                   (medianSeconds empty when the median chase never ended)\n"
               "  --jobs J         worker threads, 1..%d (default: one per core, here %d)\n",
               MinAgents, MaxAgents, MinAgents, MaxAgents, DefaultSweepFrames, MaxJobs, DefaultJobs());
}

struct CountRange {
  int first;
  int last;
  int Count() const { return last - first + 1; }
};

CountRange ReadCounts(const Options& options, std::string_view name) {
  const SeedRange range = options.Seeds(name);
  if (range.first < MinAgents || range.last > MaxAgents) {
    throw UsageError(std::string(name) + ": counts run from " + std::to_string(MinAgents) + " to " +
                     std::to_string(MaxAgents));
  }
  return {static_cast<int>(range.first), static_cast<int>(range.last)};
}

// Chases never ended sort after every ended one.
SweepCell Summarize(int officers, int thieves, std::vector<int> caughtFrames) {
  SweepCell cell{officers, thieves, static_cast<int>(caughtFrames.size()), 0, -1};
  for (int& frame : caughtFrames) {
    if (frame >= 0) {
      ++cell.ended;
    } else {
      frame = std::numeric_limits<int>::max();
    }
  }
  std::sort(caughtFrames.begin(), caughtFrames.end());
  const std::size_t n = caughtFrames.size();
  const int low = caughtFrames[(n - 1) / 2];
  const int high = caughtFrames[n / 2];
  if (high != std::numeric_limits<int>::max()) cell.medianSeconds = (ChaseSeconds(low) + ChaseSeconds(high)) / 2;
  return cell;
}

void WriteCsv(const std::string& path, const std::vector<SweepCell>& cells) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
  if (!file) throw std::runtime_error("cannot write " + path);
  std::fprintf(file.get(), "officers,thieves,chases,ended,medianSeconds,neverEndedShare\n");
  for (const SweepCell& c : cells) {
    std::fprintf(file.get(), "%d,%d,%d,%d,", c.officers, c.thieves, c.chases, c.ended);
    if (c.medianSeconds >= 0) std::fprintf(file.get(), "%.3f", c.medianSeconds);
    std::fprintf(file.get(), ",%.4f\n", 1.0 - static_cast<double>(c.ended) / c.chases);
  }
  if (std::fflush(file.get()) != 0) throw std::runtime_error("cannot write " + path);
}

int Run(std::span<const std::string_view> args) {
  const Options options(args, Valued);
  const CountRange officerCounts = ReadCounts(options, "--officers");
  const CountRange thiefCounts = ReadCounts(options, "--thieves");
  const SeedRange seeds = options.Seeds("--seeds");
  const int maxFrames = options.Int("--max-frames", 1, std::numeric_limits<int>::max(), DefaultSweepFrames);
  const std::string out(options.Value("--out"));
  const int jobs = options.Int("--jobs", 1, MaxJobs, DefaultJobs());
  const std::uint64_t cells = static_cast<std::uint64_t>(officerCounts.Count()) * thiefCounts.Count();
  const std::uint64_t chases = cells * seeds.Count();
  if (chases > MaxChases) {
    throw UsageError("--seeds: " + std::to_string(chases) + " chases, at most " + std::to_string(MaxChases));
  }

  // Index = (cell, seed), seeds innermost; the largest counts first, as
  // they take longest per frame, so that no long chase starts last.
  auto setupOf = [&](std::uint64_t index) {
    const std::uint64_t cell = cells - 1 - index / seeds.Count();
    return ChaseSetup{seeds.first + static_cast<std::uint32_t>(index % seeds.Count()),
                      officerCounts.first + static_cast<int>(cell / thiefCounts.Count()),
                      thiefCounts.first + static_cast<int>(cell % thiefCounts.Count())};
  };

  StartHeadlessPlatform();
  std::vector<ChaseResult> results;
  {
    ProgressBar progress(chases);
    results = RunInWorkers(
        chases, static_cast<int>(std::min<std::uint64_t>(jobs, chases)),
        [&](std::uint64_t index) {
          LabChase chase(setupOf(index));
          const ChaseOutcome outcome = chase.Run(maxFrames);
          return ChaseResult{outcome.allCaughtFrame, outcome.captures};
        },
        [&](std::uint64_t done) { progress.Update(done); });
  }

  SweepPicture picture{officerCounts.first,
                       officerCounts.last,
                       thiefCounts.first,
                       thiefCounts.last,
                       maxFrames,
                       static_cast<int>(seeds.Count()),
                       {}};
  for (std::uint64_t cell = 0; cell < cells; ++cell) {
    const std::uint64_t first = (cells - 1 - cell) * seeds.Count();
    std::vector<int> frames;
    for (std::uint64_t index = first; index < first + seeds.Count(); ++index) {
      frames.push_back(results[index].allCaughtFrame);
    }
    const ChaseSetup setup = setupOf(first);
    picture.cells.push_back(Summarize(setup.officers, setup.thieves, std::move(frames)));
  }
  SaveHeatMaps(picture, out.c_str());
  if (options.Has("--csv")) WriteCsv(std::string(options.Value("--csv")), picture.cells);
  std::printf("%s over %s: %s\n", Chases(static_cast<long long>(chases)).c_str(),
              Counted(static_cast<long long>(cells), "combination", "combinations").c_str(), out.c_str());
  return 0;
}

}  // namespace

const Command SweepCommand{"sweep", "chases over ranges of officers and thieves, as a heat map", PrintHelp, Run};
