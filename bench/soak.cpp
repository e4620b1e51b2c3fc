// Soak run of the whole game loop, headless: scripted key presses start chase
// after chase with changing counts for a million frames, and the resident
// memory at the start and the end shows whether anything grows. Some chases
// never end (the last thief can stay out of every officer's way for good):
// one still running after ChaseFrameLimit frames is ended by marking its
// thieves caught, so that the run keeps going round the screens.
// Usage: murvello_soak [FRAMES]   (minutes; not part of the tests)
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "platform/headless.h"
#include "shell/game_loop.h"
#include "shell/game_state.h"
#include "shell/keys.h"
#include "sim/chase_state.h"
#include "tools/support/proc_status.h"

namespace {

constexpr long DefaultFrames = 1'000'000;
constexpr int PressFrames = 2;
constexpr int MinOfficers = 5;
constexpr int ChaseFrameLimit = 20000;

// Counts of the n-th chase, spread over the range without a short cycle; a
// lone officer after many thieves would take most of the run.
int OfficersFor(long n) { return MinOfficers + static_cast<int>((n * 7) % (MaxAgents - MinOfficers + 1)); }
int ThievesFor(long n) { return 1 + static_cast<int>((n * 13 + 5) % MaxAgents); }

// The key to press on the setup screen to reach the counts, then the decide line.
int SetupKey(long n) {
  const std::int32_t* count = cursorRow == 0 ? &chase.officerCount : cursorRow == 1 ? &chase.thiefCount : nullptr;
  if (count == nullptr) return KeyEnter;
  const int wanted = cursorRow == 0 ? OfficersFor(n) : ThievesFor(n);
  if (*count < wanted) return KeyRight;
  if (*count > wanted) return KeyLeft;
  return KeyDown;
}

}  // namespace

int main(int argc, char** argv) {
  const long frames = argc > 1 ? std::atol(argv[1]) : DefaultFrames;
  if (chdir(MURVELLO_BUILD_DIR) != 0) return 1;
  UseHeadless();
  if (StartUp() != 0) return 1;

  long chasesStarted = 0, chasesEnded = 0, chasesCut = 0;
  long startRssKb = 0;
  int held = 0;
  int heldFrames = 0;
  for (long frame = 0; frame < frames; ++frame) {
    // A key counts as pressed on its second frame down; then it is let go
    // for a frame.
    if (held != 0 && ++heldFrames > PressFrames) {
      SetHeadlessKey(held, false);
      held = 0;
    } else if (held == 0) {
      if (screen == Screen::Title) held = KeyEnter;
      if (screen == Screen::Setup) held = SetupKey(chasesStarted);
      if (held != 0) SetHeadlessKey(held, true);
      heldFrames = 0;
    }

    if (screen == Screen::Chase && chase.allCaughtFrame == 0 && chase.chaseFrame > ChaseFrameLimit) {
      for (int i = 0; i < chase.thiefCount; ++i) chase.thieves[i].caught = 1;
      ++chasesCut;
    }
    const Screen before = screen;
    if (!RunFrame()) return 1;
    if (before != Screen::Chase && screen == Screen::Chase) ++chasesStarted;
    if (before == Screen::Chase && screen != Screen::Chase) ++chasesEnded;
    // After the first chase every asset, glyph and buffer has been touched.
    if (chasesEnded == 1 && startRssKb == 0) startRssKb = ProcessStatusKb("VmRSS");
  }
  std::printf(
      "frames %ld\nchases_started %ld\nchases_ended %ld\nchases_cut_at_limit %ld\n"
      "rss_after_first_chase_kb %ld\nrss_end_kb %ld\nhwm_kb %ld\n",
      frames, chasesStarted, chasesEnded, chasesCut, startRssKb, ProcessStatusKb("VmRSS"), ProcessStatusKb("VmHWM"));
  EndLibrary();
  return 0;
}
