// The page runs on one thread: each load reads and decodes its file itself.
#include <emscripten.h>

#include "platform/backend.h"
#include "platform/platform.h"
#include "platform/web/page.h"

namespace platform {
namespace {

constexpr int FetchWaitMs = 10;

}  // namespace

Loaded<Sprite> TakeSprite(const char* path, std::uint32_t colorKey) { return PrepareSprite(path, colorKey); }

// The sounds, and the glyph atlas that the text style loads after them, come
// once the title shows; the page goes on meanwhile.
Loaded<PreparedSound> TakeSound(const char* path) {
  while (PageStillFetching()) emscripten_sleep(FetchWaitMs);
  return PrepareSound(path);
}

void DropPreloads() {}

}  // namespace platform

int PreloadImageFile(const char* path) { return path != nullptr ? 0 : -1; }

int PreloadSoundFile(const char* path) { return path != nullptr ? 0 : -1; }
