// Whole-file reads for the loaders.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/loaded.h"

namespace platform {

// Largest asset file read into memory.
constexpr std::size_t MaxFileBytes = 256U << 20;

// The file's bytes, or why there are none: missing, a folder, larger than
// MaxFileBytes, or unreadable with the system's reason.
Loaded<std::vector<std::uint8_t>> ReadFileBytes(const char* path);

}  // namespace platform
