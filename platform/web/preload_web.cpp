// The page runs on one thread: each load reads and decodes its file itself.
#include "platform/backend.h"
#include "platform/platform.h"

namespace platform {

Loaded<Sprite> TakeSprite(const char* path, std::uint32_t colorKey) { return PrepareSprite(path, colorKey); }

Loaded<PreparedSound> TakeSound(const char* path) { return PrepareSound(path); }

void DropPreloads() {}

}  // namespace platform

int PreloadImageFile(const char* path) { return path != nullptr ? 0 : -1; }

int PreloadSoundFile(const char* path) { return path != nullptr ? 0 : -1; }
