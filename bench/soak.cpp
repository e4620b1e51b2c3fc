// Soak run of the whole game loop: scripted key presses start chase after
// chase with counts changing over 1..50 officers and 1..50 thieves, each
// watched at ×8, for a stated stretch of game time. Headless the clock is
// virtual and the run goes as fast as it can; with --window it is a real
// window on the real clock. After the first chase every asset, glyph and
// buffer has been touched: from then on resident memory, open files, threads
// and live sound voices must not grow, and the frame pacing of the last
// minute must match the first. Some chases never end (the last thief can
// stay out of every officer's way for good): one still running after
// ChaseFrameLimit chase frames is ended by marking its thieves caught.
// Usage: murvello_soak [--window] [--seconds N]
//   (default: 86400 game seconds headless, 1200 in a window; not a test;
//   stopped early by Ctrl+C or SIGTERM, it prints the figures so far)
#ifdef MURVELLO_BUILD_DIR
#include <unistd.h>
#endif

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "bench/process_usage.h"
#include "platform/headless.h"
#include "platform/mixer.h"
#include "platform/sound_file.h"
#include "shell/game_loop.h"
#include "shell/game_state.h"
#include "shell/keys.h"
#include "sim/chase_state.h"
#include "tools/support/percentile.h"

namespace {

constexpr long HeadlessSeconds = 24L * 60 * 60;
constexpr long WindowSeconds = 20L * 60;
constexpr int FramesPerSecond = 60;
constexpr int PressFrames = 2;
constexpr int WatchSpeed = 8;
constexpr int ChaseFrameLimit = 20000;
constexpr int PacingFrames = 60 * FramesPerSecond;         // the first and the last minute
constexpr int PacingWarmUp = 180;                          // the GL context stalls now and then at first
constexpr long ReportFrames = 60L * 60 * FramesPerSecond;  // a line every game hour
// Headless, no device pulls the mix: the run pulls a frame's worth itself,
// so that voices end as they would on a device.
constexpr std::size_t MixPerFrame = 2 * (platform::MixRate / FramesPerSecond);

using Clock = std::chrono::steady_clock;

// Ctrl+C or SIGTERM ends the run after the frame under way, with its figures.
volatile std::sig_atomic_t stopAsked = 0;
void AskToStop(int /*signal*/) { stopAsked = 1; }

// Counts of the n-th chase: 1 × 1 first, then over the whole range without a
// short cycle.
int OfficersFor(long n) { return 1 + static_cast<int>((n * 7) % MaxAgents); }
int ThievesFor(long n) { return 1 + static_cast<int>((n * 13) % MaxAgents); }

// The key to press on the setup screen to reach the counts, then the decide line.
int SetupKey(long n) {
  const std::int32_t* count = cursorRow == 0 ? &chase.officerCount : cursorRow == 1 ? &chase.thiefCount : nullptr;
  if (count == nullptr) return KeyEnter;
  const int wanted = cursorRow == 0 ? OfficersFor(n) : ThievesFor(n);
  if (*count < wanted) return KeyRight;
  if (*count > wanted) return KeyLeft;
  return KeyDown;
}

int KeyToPress(long chasesStarted) {
  if (screen == Screen::Title) return KeyEnter;
  if (screen == Screen::Setup) return SetupKey(chasesStarted);
  if (chase.allCaughtFrame == 0 && watching.speed < WatchSpeed) return KeyF;
  return 0;
}

struct Usage {
  long rssKb;
  int files;
  long threads;
  int voices;
};

Usage Measure() {
  const ProcessUsage process = MeasureProcess();
  return {process.rssKb, process.openFiles, process.threads, platform::LiveVoices()};
}

// The end of a progress line: what the process holds now.
void PrintUsage(const Usage& usage) {
  std::printf(" rss_kb %ld %s %d threads %ld voices %d\n", usage.rssKb, OpenFilesName, usage.files, usage.threads,
              usage.voices);
  std::fflush(stdout);
}

void PrintPacing(const char* name, const std::vector<double>& periods) {
  if (periods.empty()) return;
  double total = 0;
  for (const double p : periods) total += p;
  std::printf("%s_frames %zu\n%s_mean_ms %.3f\n%s_p99_ms %.3f\n%s_max_ms %.3f\n", name, periods.size(), name,
              total / static_cast<double>(periods.size()), name, Percentile(periods, 0.99), name,
              *std::max_element(periods.begin(), periods.end()));
}

}  // namespace

int main(int argc, char** argv) {
  bool window = false;
  long seconds = -1;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--window") {
      window = true;
    } else if (arg == "--seconds" && i + 1 < argc) {
      seconds = std::atol(argv[++i]);
    } else {
      std::fprintf(stderr, "usage: murvello_soak [--window] [--seconds N]\n");
      return 2;
    }
  }
  if (seconds < 0) seconds = window ? WindowSeconds : HeadlessSeconds;
  // Headless, game time is frames; in a window it is the wall clock, which a
  // loaded machine may not keep up with.
  const long frames = seconds * FramesPerSecond;
  const auto wallLimit = std::chrono::seconds(seconds);
#ifdef MURVELLO_BUILD_DIR
  // The data folder of the build (in the Windows build it sits beside the program).
  if (chdir(MURVELLO_BUILD_DIR) != 0) return 1;
#endif
  if (!window) UseHeadless();
  if (StartUp() != 0) {
    std::fprintf(stderr, "murvello_soak: the game did not start\n");
    return 1;
  }

  long chasesStarted = 0, chasesEnded = 0, chasesCut = 0;
  Usage first{}, most{};
  int held = 0, heldFrames = 0;
  // The frame periods of the first minute, and of the last in a ring: both
  // written through before the first chase, as pages first touched later
  // would count as growth.
  std::vector<double> firstMinute(PacingFrames), lastMinute(PacingFrames);
  long paced = 0;
  std::vector<float> mix(MixPerFrame);
  const Clock::time_point started = Clock::now();
  Clock::time_point lastEnd = started;
  long frame = 0;
  // Written first, so that standard output's buffer is not taken after the
  // first chase, where it would count as growth.
  std::printf("mode %s\n", window ? "window" : "headless");
  std::fflush(stdout);
  std::signal(SIGINT, AskToStop);
  std::signal(SIGTERM, AskToStop);
  for (; stopAsked == 0 && (window ? Clock::now() - started < wallLimit : frame < frames); ++frame) {
    // A key counts as pressed on its second frame down; then it is let go
    // for a frame.
    if (held != 0 && ++heldFrames > PressFrames) {
      SetHeadlessKey(held, false);
      held = 0;
    } else if (held == 0) {
      held = KeyToPress(chasesStarted);
      if (held != 0) SetHeadlessKey(held, true);
      heldFrames = 0;
    }

    if (screen == Screen::Chase && chase.allCaughtFrame == 0 && chase.chaseFrame > ChaseFrameLimit) {
      for (int i = 0; i < chase.thiefCount; ++i) chase.thieves[i].caught = 1;
      ++chasesCut;
    }
    const Screen before = screen;
    if (!RunFrame()) return 1;
    if (!window) platform::MixFrames(mix);
    if (before != Screen::Chase && screen == Screen::Chase) ++chasesStarted;
    if (before == Screen::Chase && screen != Screen::Chase) ++chasesEnded;

    // Once a second of game time: /proc is slow to read.
    if (chasesEnded >= 1 && (first.rssKb == 0 || frame % FramesPerSecond == 0)) {
      const Usage now = Measure();
      if (first.rssKb == 0) {
        first = now;
        // Whoever watches the process from outside takes its own baseline now.
        std::printf("baseline wall_seconds %.0f", std::chrono::duration<double>(Clock::now() - started).count());
        PrintUsage(now);
      }
      most = {std::max(most.rssKb, now.rssKb), std::max(most.files, now.files), std::max(most.threads, now.threads),
              std::max(most.voices, now.voices)};
    }
    if ((frame + 1) % ReportFrames == 0) {
      std::printf("game_hour %ld wall_seconds %.0f chases %ld", (frame + 1) / ReportFrames,
                  std::chrono::duration<double>(Clock::now() - started).count(), chasesEnded);
      PrintUsage(Measure());
    }
    if (window) {
      const Clock::time_point end = Clock::now();
      const double period = std::chrono::duration<double, std::milli>(end - lastEnd).count();
      lastEnd = end;
      if (frame >= PacingWarmUp) {
        if (paced < PacingFrames) firstMinute[static_cast<std::size_t>(paced)] = period;
        lastMinute[static_cast<std::size_t>(paced % PacingFrames)] = period;
        ++paced;
      }
    }
  }
  const Usage last = Measure();
  const double wall = std::chrono::duration<double>(Clock::now() - started).count();
  std::printf(
      "stopped_early %d\ngame_seconds %ld\nframes %ld\nwall_seconds %.0f\nchases_started %ld\nchases_ended "
      "%ld\n"
      "chases_cut_at_limit %ld\n",
      static_cast<int>(stopAsked), window ? std::lround(wall) : frame / FramesPerSecond, frame, wall, chasesStarted,
      chasesEnded, chasesCut);
  std::printf(
      "rss_after_first_chase_kb %ld\nrss_end_kb %ld\nrss_most_kb %ld\n"
      "%s_after_first_chase %d\n%s_end %d\n%s_most %d\n"
      "threads_after_first_chase %ld\nthreads_end %ld\nthreads_most %ld\n"
      "voices_after_first_chase %d\nvoices_end %d\nvoices_most %d\nhwm_kb %ld\n",
      first.rssKb, last.rssKb, most.rssKb, OpenFilesName, first.files, OpenFilesName, last.files, OpenFilesName,
      most.files, first.threads, last.threads, most.threads, first.voices, last.voices, most.voices, PeakRssKb());
  if (paced >= 2 * PacingFrames) {
    PrintPacing("first_minute", firstMinute);
    PrintPacing("last_minute", lastMinute);
  }
  EndLibrary();
  return 0;
}
