// Whole-file reads for the loaders.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

// Largest asset file read into memory.
constexpr std::size_t MaxFileBytes = 256U << 20;

// The file's bytes; nothing when it cannot be read or is larger than MaxFileBytes.
std::optional<std::vector<std::uint8_t>> ReadFileBytes(const char* path);

}  // namespace platform
