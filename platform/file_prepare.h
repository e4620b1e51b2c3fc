// What LoadImageFile and LoadSoundFile do before they register anything:
// read the file and decode it. Touches no shared state, so it runs on any
// thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/loaded.h"
#include "platform/sprites.h"

namespace platform {

// A sound ready for the mixer, or a long one (the music) that decodes in the
// background once registered: then only its encoded bytes are here.
struct PreparedSound {
  std::vector<std::int16_t> samples;
  std::vector<std::uint8_t> encoded;
};

// What LastLoadFailure gives until the next load: the loads note each outcome.
void NoteLoadOutcome(std::string failure);

// The reason when the file cannot be read or is refused. A sprite is made
// under the colour key given.
Loaded<Sprite> PrepareSprite(const std::string& path, std::uint32_t colorKey);
Loaded<PreparedSound> PrepareSound(const std::string& path);

}  // namespace platform
