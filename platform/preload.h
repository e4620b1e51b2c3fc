// Files read and decoded ahead of their loads: PreloadImageFile and
// PreloadSoundFile queue them, and the loads take the results from here.
#pragma once

#include "platform/file_prepare.h"

namespace platform {

// The file as its load needs it: the preloaded result, waited for if it is
// still being prepared, or else prepared now. A sprite preloaded under
// another colour key is made again.
Loaded<Sprite> TakeSprite(const char* path, std::uint32_t colorKey);
Loaded<PreparedSound> TakeSound(const char* path);

// Forgets every preload, waiting for the one under way.
void DropPreloads();

}  // namespace platform
