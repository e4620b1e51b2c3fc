// Frame pacing of the real game in a real window: runs a 50 × 50 chase
// through the frame loop and prints the period between frame ends, measured
// on the steady clock, over 600 frames after a warm-up.
// Usage (inside an X server): murvello_frame_pacing [FRAMES]
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/platform.h"
#include "shell/game_loop.h"
#include "shell/game_state.h"
#include "sim/chase_state.h"
#include "sim/placement.h"
#include "tools/support/percentile.h"

namespace {

// The first seconds after the GL context starts stall now and then.
constexpr int WarmUpFrames = 180;
constexpr int DefaultFrames = 600;
constexpr int Agents = 50;

using Clock = std::chrono::steady_clock;

}  // namespace

int main(int argc, char** argv) {
  const int frames = argc > 1 ? std::atoi(argv[1]) : DefaultFrames;
  if (frames < 2) return 2;
  // The assets are read from "data/" in the build folder.
  if (chdir(MURVELLO_BUILD_DIR) != 0 || StartUp() != 0) {
    std::fprintf(stderr, "murvello_frame_pacing: the game did not start\n");
    return 1;
  }
  chase.officerCount = Agents;
  chase.thiefCount = Agents;
  PlaceAgents(chase, GameRandom());
  screen = Screen::Chase;
  for (int i = 0; i < WarmUpFrames; ++i) RunFrame();

  std::vector<Clock::time_point> ends;
  ends.reserve(static_cast<std::size_t>(frames) + 1);
  ends.push_back(Clock::now());
  for (int i = 0; i < frames && RunFrame(); ++i) ends.push_back(Clock::now());
  EndLibrary();
  if (ends.size() != static_cast<std::size_t>(frames) + 1) return 1;

  std::vector<double> periods;
  for (std::size_t i = 1; i < ends.size(); ++i) {
    periods.push_back(std::chrono::duration<double, std::milli>(ends[i] - ends[i - 1]).count());
  }
  const double total = std::chrono::duration<double, std::milli>(ends.back() - ends.front()).count();
  std::printf("frames %d\ntotal_ms %.1f\nmean_ms %.3f\np99_ms %.3f\nmax_ms %.3f\n", frames, total, total / frames,
              Percentile(periods, 0.99), *std::max_element(periods.begin(), periods.end()));
  return 0;
}
