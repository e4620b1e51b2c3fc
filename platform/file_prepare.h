// What LoadImageFile and LoadSoundFile do before they register anything:
// read the file and decode it. Touches no shared state, so it runs on any
// thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/image.h"

namespace platform {

// A sound ready for the mixer, or a long one (the music) that decodes in the
// background once registered: then only its encoded bytes are here.
struct PreparedSound {
  std::vector<std::int16_t> samples;
  std::vector<std::uint8_t> encoded;
};

// Nothing when the file cannot be read or is refused.
std::optional<Image> PrepareImage(const std::string& path);
std::optional<PreparedSound> PrepareSound(const std::string& path);

}  // namespace platform
