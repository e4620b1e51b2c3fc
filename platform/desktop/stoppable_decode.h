// DecodeForMixer for a decode whose result may no longer be wanted: the
// background decodes, which the game's end stops rather than waits for.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <stop_token>
#include <vector>

namespace platform {

// As DecodeForMixer (backend.h), and nothing once `stop` is requested: it is
// looked at between chunks, so a stop ends the decode within one.
std::optional<std::vector<std::int16_t>> DecodeForMixer(std::span<const std::uint8_t> bytes, std::stop_token stop);

}  // namespace platform
