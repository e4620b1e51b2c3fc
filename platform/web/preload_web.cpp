// The page runs on one thread: each load reads and decodes its file itself.
#include <emscripten.h>

#include "platform/backend.h"
#include "platform/platform.h"
#include "platform/web/page.h"

namespace platform {
namespace {

constexpr int FetchWaitMs = 10;

// Every file but the title's picture comes once the title shows: the other
// pictures, the sounds and the glyph atlas that the text style loads after
// them. The page goes on meanwhile, and has a turn between any two of those
// loads, so that none waits for all of them.
void WaitForLateFiles() {
  if (PageLateFiles() == LateFiles::NotAsked) return;
  while (PageLateFiles() == LateFiles::Coming) emscripten_sleep(FetchWaitMs);
  emscripten_sleep(0);
}

}  // namespace

Loaded<Sprite> TakeSprite(const char* path, std::uint32_t colorKey) {
  WaitForLateFiles();
  return PrepareSprite(path, colorKey);
}

Loaded<PreparedSound> TakeSound(const char* path) {
  WaitForLateFiles();
  return PrepareSound(path);
}

void DropPreloads() {}

}  // namespace platform

int PreloadImageFile(const char* path) { return path != nullptr ? 0 : -1; }

int PreloadSoundFile(const char* path) { return path != nullptr ? 0 : -1; }
