#include "shell/frame_clock.h"

#include "platform/platform.h"
#include "shell/game_state.h"
#include "shell/keys.h"

FrameClock frameClock = {0, 0};

namespace {

constexpr std::int32_t FramesPerBlock = 60;
constexpr std::int32_t BlockMs = 1000;
constexpr std::uint32_t ClockMask = 0x7FFFFFFFU;

// NowMs wraps at 2^31; taking the difference modulo 2^31 keeps a block that
// spans the wrap on its deadlines instead of sleeping for weeks.
std::int32_t MsSince(std::int32_t startMs) {
  const std::uint32_t elapsed = (static_cast<std::uint32_t>(NowMs()) - static_cast<std::uint32_t>(startMs)) & ClockMask;
  return static_cast<std::int32_t>(elapsed);
}

// Shows the frame, then holds the loop until the frame's deadline in its block.
void PresentOnDeadline() {
  if (frameClock.frameInBlock == 0) {
    frameClock.blockStartMs = NowMs();
  }
  if (frameClock.frameInBlock == FramesPerBlock) {
    frameClock.blockStartMs = NowMs();
    frameClock.frameInBlock = 0;
  }
  frameClock.frameInBlock = frameClock.frameInBlock + 1;
  PresentFrame();
  const std::int32_t wait = frameClock.frameInBlock * BlockMs / FramesPerBlock - MsSince(frameClock.blockStartMs);
  if (wait > 0) {
    Sleep(wait);
  }
}

// The chase's clock counts every frame of every screen.
void AdvanceChaseClock() { chase.chaseFrame = chase.chaseFrame + 1; }

}  // namespace

void EndFrame() {
  UpdateKeys();
  PresentOnDeadline();
  AdvanceChaseClock();
}
