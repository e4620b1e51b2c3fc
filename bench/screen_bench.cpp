// Cost of whole frames of the game's screens, headless: everything the frame
// loop does in a frame except waiting for the next one.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <stdexcept>

#include "platform/headless.h"
#include "platform/platform.h"
#include "shell/game_loop.h"
#include "shell/game_state.h"
#include "shell/screens.h"
#include "sim/chase_state.h"
#include "sim/placement.h"
#include "sim/pursuit.h"

namespace {

// Officers hunt from frame 210 and the countdown image shows until 239: at
// 215 a frame has all of the chase screen's work.
constexpr std::int32_t BusiestChaseFrame = 215;
constexpr int Agents = 50;

void StartGame() {
  static const bool started = [] {
    // The assets are read from "data/" in the build folder.
    if (chdir(MURVELLO_BUILD_DIR) != 0) return false;
    UseHeadless();
    return StartUp() == 0;
  }();
  if (!started) throw std::runtime_error("the game did not start headless");
}

// A 50 × 50 chase run through the real frame loop up to its busiest frame.
ChaseState BusiestChase() {
  SeedRandom(1);
  chase.officerCount = Agents;
  chase.thiefCount = Agents;
  PlaceAgents(chase, GameRandom());
  screen = Screen::Chase;
  while (chase.chaseFrame < BusiestChaseFrame) RunFrame();
  return chase;
}

void BM_ChaseScreenFrame(benchmark::State& state) {
  StartGame();
  const ChaseState start = BusiestChase();
  for (auto _ : state) {
    chase = start;
    screen = Screen::Chase;
    benchmark::DoNotOptimize(RunFrame());
  }
  state.counters["free"] = CountFreeThieves(chase);
}
BENCHMARK(BM_ChaseScreenFrame)->Unit(benchmark::kMicrosecond);

// The setup screen's work is drawing its five lines of text.
void BM_SetupScreenText(benchmark::State& state) {
  StartGame();
  screen = Screen::Setup;
  cursorRow = 0;
  for (auto _ : state) {
    ClearTarget();
    benchmark::DoNotOptimize(StepSetup());
  }
}
BENCHMARK(BM_SetupScreenText)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
