// Cost of the chase simulation: one frame in mid-chase, and whole chases.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/platform.h"
#include "sim/chase_frame.h"
#include "sim/chase_state.h"
#include "sim/kernels.h"
#include "sim/placement.h"
#include "sim/pursuit.h"
#include "sim/thief_step.h"

namespace {

constexpr int FrameLimit = 216000;
// Whole chases cycle through this many seeds, as chase lengths vary widely.
constexpr std::size_t ChaseSeeds = 16;

void StartPlatform() {
  static const bool started = [] {
    UseHeadless();
    StartLibrary();
    return true;
  }();
  (void)started;
}

void Place(std::uint32_t seed, int officersInPlay, int thievesInPlay) {
  SeedRandom(seed);
  officerCount = officersInPlay;
  thiefCount = thievesInPlay;
  PlaceAgents();
}

// A chase at a given frame with every thief still free: until then the
// officers hunt but catch nobody.
struct MidChase {
  ThiefRecord thieves[AgentCapacity];
  OfficerRecord officers[AgentCapacity];
  std::int32_t chaseFrame;

  void Take() {
    std::memcpy(this->thieves, ::thieves, sizeof ::thieves);
    std::memcpy(this->officers, ::officers, sizeof ::officers);
    this->chaseFrame = ::chaseFrame;
  }
  void Restore() const {
    std::memcpy(::thieves, this->thieves, sizeof ::thieves);
    std::memcpy(::officers, this->officers, sizeof ::officers);
    ::chaseFrame = this->chaseFrame;
  }
};

MidChase ChaseWithAllFree(int officersInPlay, int thievesInPlay, int frame) {
  Place(1, officersInPlay, thievesInPlay);
  for (; chaseFrame < OfficersStartFrame; ++chaseFrame) StepChaseSimulation();
  for (; chaseFrame < frame; ++chaseFrame) {
    StepThieves();
    StepOfficers();
  }
  MidChase state{};
  state.Take();
  return state;
}

// At frame 215 the officers still crowd the centre and most thieves see
// nearly all of them; by frame 600 they have spread out after their targets.
void BM_ChaseFrame(benchmark::State& state) {
  StartPlatform();
  const MidChase start = ChaseWithAllFree(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                                          static_cast<int>(state.range(2)));
  for (auto _ : state) {
    start.Restore();
    benchmark::DoNotOptimize(StepChaseSimulation());
  }
}
BENCHMARK(BM_ChaseFrame)
    ->ArgNames({"officers", "thieves", "frame"})
    ->Args({3, 20, 215})
    ->Args({3, 20, 600})
    ->Args({50, 50, 215})
    ->Args({50, 50, 600});

// The 50 × 50 frames again on each processor path, named by it, for the
// comparison with the plain path.
const bool pathsRegistered = [] {
  for (const CpuPath path : {CpuPath::Plain, CpuPath::Avx2, CpuPath::Avx512}) {
    if (!CpuRuns(path)) continue;
    const std::string name = std::string("BM_ChaseFrame/cpu:") + CpuPathName(path);
    benchmark::RegisterBenchmark(name.c_str(),
                                 [path](benchmark::State& state) {
                                   const CpuPath before = ActiveCpuPath();
                                   UseCpuPath(path);
                                   BM_ChaseFrame(state);
                                   UseCpuPath(before);
                                 })
        ->ArgNames({"officers", "thieves", "frame"})
        ->Args({50, 50, 215})
        ->Args({50, 50, 600});
  }
  return true;
}();

// Seeds whose chase ends within the hour; a chase that never ends would
// only measure the limit.
std::vector<std::uint32_t> EndingSeeds(int officersInPlay, int thievesInPlay, std::size_t wanted) {
  std::vector<std::uint32_t> seeds;
  for (std::uint32_t seed = 1; seeds.size() < wanted; ++seed) {
    Place(seed, officersInPlay, thievesInPlay);
    while (chaseFrame < FrameLimit && StepChaseSimulation() > 0) ++chaseFrame;
    if (allCaughtFrame != 0) seeds.push_back(seed);
  }
  return seeds;
}

void BM_WholeChase(benchmark::State& state) {
  StartPlatform();
  const int officersInPlay = static_cast<int>(state.range(0));
  const int thievesInPlay = static_cast<int>(state.range(1));
  const std::vector<std::uint32_t> seeds = EndingSeeds(officersInPlay, thievesInPlay, ChaseSeeds);
  std::size_t next = 0;
  std::int64_t frames = 0;
  for (auto _ : state) {
    Place(seeds[next++ % seeds.size()], officersInPlay, thievesInPlay);
    while (StepChaseSimulation() > 0) ++chaseFrame;
    frames += chaseFrame + 1;
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["frames/chase"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_WholeChase)
    ->ArgNames({"officers", "thieves"})
    ->Args({3, 20})
    ->Args({50, 50})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
