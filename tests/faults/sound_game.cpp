// The game in its real window, for the sound-device test: the game's own
// start-up and frame loop with a seed, writing as it runs the wall-clock time
// of every frame end ("FRAME NANOSECONDS" a line, the frame as the sound log
// counts it) and the sound log (every sound start and stop), so that the test
// can match both with what the device recorded.
// Usage: murvello-sound-game SEED FRAMES_FILE SOUND_LOG
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/headless.h"
#include "shell/game_loop.h"
#include "shell/shared_seed.h"

namespace {

long long WallNanoseconds() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: murvello-sound-game SEED FRAMES_FILE SOUND_LOG\n");
    return 2;
  }
  const char* soundLog = argv[3];
  std::unique_ptr<std::FILE, decltype(&std::fclose)> frames(std::fopen(argv[2], "w"), &std::fclose);
  if (!frames || StartUp() != 0) {
    std::fprintf(stderr, "murvello-sound-game: cannot start the game\n");
    EndLibrary();
    return 1;
  }
  StartFromSeed(static_cast<std::uint32_t>(std::strtoul(argv[1], nullptr, 10)));
  long logged = 0;
  while (RunFrame()) {
    std::fprintf(frames.get(), "%d %lld\n", PresentedFrames(), WallNanoseconds());
    std::fflush(frames.get());
    if (SoundEventTotal() != logged) {
      logged = SoundEventTotal();
      WriteSoundLog(soundLog);
    }
  }
  EndLibrary();
  return 0;
}
