// Paces the frame loop to 60 frames per second in blocks of 60 frames, each
// frame with an absolute deadline from the block's start.
#pragma once

#include <cstdint>

struct FrameClock {
  std::int32_t frameInBlock;
  std::int32_t blockStartMs;
};

extern FrameClock frameClock;

// Closes every frame: updates the keys, presents the frame and paces the loop,
// then advances the chase's clock (chaseFrame).
void EndFrame();
