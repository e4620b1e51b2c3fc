// Cost of the chase simulation: one frame in mid-chase, and whole chases,
// with the game's passes and beside them the rules one agent at a time.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/seeded_random.h"
#include "sim/chase_frame.h"
#include "sim/chase_state.h"
#include "sim/kernels.h"
#include "sim/placement.h"
#include "sim/pursuit.h"
#include "sim/reference/reference_rules.h"
#include "sim/thief_step.h"

namespace {

// Whole chases cycle through this many seeds, as chase lengths vary widely.
constexpr std::size_t ChaseSeeds = 16;

using FrameStep = std::int32_t (*)(ChaseState& chase, RandomSource& random);

// The passes keep the plain names that scripts/measure-all reads.
struct Rules {
  const char* suffix;
  FrameStep step;
};

constexpr Rules Passes{"", StepChaseSimulation};
constexpr Rules Reference{"/rules:reference", reference::StepChaseSimulation};

void Place(ChaseState& chase, RandomSource& random, int officersInPlay, int thievesInPlay) {
  chase.officerCount = officersInPlay;
  chase.thiefCount = thievesInPlay;
  PlaceAgents(chase, random);
}

// A chase at a given frame with every thief still free: until then the
// officers hunt but catch nobody.
ChaseState ChaseWithAllFree(int officersInPlay, int thievesInPlay, int frame) {
  SeededRandom random(1);
  ChaseState chase;
  Place(chase, random, officersInPlay, thievesInPlay);
  for (; chase.chaseFrame < OfficersStartFrame; ++chase.chaseFrame) StepChaseSimulation(chase, random);
  for (; chase.chaseFrame < frame; ++chase.chaseFrame) {
    StepThieves(chase, random);
    StepOfficers(chase, random);
  }
  return chase;
}

// At frame 215 the officers still crowd the centre and most thieves see
// nearly all of them; by frame 600 they have spread out after their targets.
void BM_ChaseFrame(benchmark::State& state, Rules rules) {
  const ChaseState start = ChaseWithAllFree(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                                            static_cast<int>(state.range(2)));
  SeededRandom random(1);
  ChaseState chase;
  for (auto _ : state) {
    chase = start;
    benchmark::DoNotOptimize(rules.step(chase, random));
  }
}

// Seeds whose chase ends within the hour; a chase that never ends would
// only measure the limit.
std::vector<std::uint32_t> EndingSeeds(int officersInPlay, int thievesInPlay, std::size_t wanted) {
  std::vector<std::uint32_t> seeds;
  for (std::uint32_t seed = 1; seeds.size() < wanted; ++seed) {
    SeededRandom random(seed);
    ChaseState chase;
    Place(chase, random, officersInPlay, thievesInPlay);
    while (chase.chaseFrame < HourOfFrames && StepChaseSimulation(chase, random) > 0) ++chase.chaseFrame;
    if (chase.allCaughtFrame != 0) seeds.push_back(seed);
  }
  return seeds;
}

void BM_WholeChase(benchmark::State& state, Rules rules) {
  const int officersInPlay = static_cast<int>(state.range(0));
  const int thievesInPlay = static_cast<int>(state.range(1));
  const std::vector<std::uint32_t> seeds = EndingSeeds(officersInPlay, thievesInPlay, ChaseSeeds);
  std::size_t next = 0;
  std::int64_t frames = 0;
  ChaseState chase;
  for (auto _ : state) {
    SeededRandom random(seeds[next++ % seeds.size()]);
    Place(chase, random, officersInPlay, thievesInPlay);
    while (rules.step(chase, random) > 0) ++chase.chaseFrame;
    frames += chase.chaseFrame + 1;
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["frames/chase"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
}

// Each benchmark with the passes and then the reference, side by side; the
// 50 × 50 frames again on each processor path, named by it, for the
// comparison with the plain path.
const bool registered = [] {
  for (const Rules rules : {Passes, Reference}) {
    const std::string suffix = rules.suffix;
    benchmark::RegisterBenchmark(("BM_ChaseFrame" + suffix).c_str(), BM_ChaseFrame, rules)
        ->ArgNames({"officers", "thieves", "frame"})
        ->Args({3, 20, 215})
        ->Args({3, 20, 600})
        ->Args({50, 50, 215})
        ->Args({50, 50, 600});
    benchmark::RegisterBenchmark(("BM_WholeChase" + suffix).c_str(), BM_WholeChase, rules)
        ->ArgNames({"officers", "thieves"})
        ->Args({3, 20})
        ->Args({50, 50})
        ->Unit(benchmark::kMillisecond);
  }
  for (const CpuPath path : {CpuPath::Plain, CpuPath::Avx2, CpuPath::Avx512}) {
    if (!CpuRuns(path)) continue;
    const std::string name = std::string("BM_ChaseFrame/cpu:") + CpuPathName(path);
    benchmark::RegisterBenchmark(name.c_str(),
                                 [path](benchmark::State& state) {
                                   const CpuPath before = ActiveCpuPath();
                                   UseCpuPath(path);
                                   BM_ChaseFrame(state, Passes);
                                   UseCpuPath(before);
                                 })
        ->ArgNames({"officers", "thieves", "frame"})
        ->Args({50, 50, 215})
        ->Args({50, 50, 600});
  }
  return true;
}();

}  // namespace

BENCHMARK_MAIN();
