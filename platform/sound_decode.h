// Sound file decoders, fed from memory.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/pcm.h"

namespace platform {

// RIFF WAVE: PCM of 8, 16, 24 or 32 bits and 32-bit float, any channel count
// up to MaxChannels. Nothing for a damaged, empty or oversized file.
std::optional<Pcm> DecodeWave(std::span<const std::uint8_t> bytes);

// Ogg Vorbis, decoded whole. Nothing for a damaged, empty or oversized stream.
std::optional<Pcm> DecodeVorbis(std::span<const std::uint8_t> bytes);

}  // namespace platform
