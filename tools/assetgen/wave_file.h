// RIFF WAVE output: PCM, 16-bit, mono.
#pragma once

#include <filesystem>
#include <span>

namespace assetgen {

// Samples in -1..1 are rounded to 16 bits; throws on failure.
void WriteWave(const std::filesystem::path& path, std::span<const float> samples, int sampleRate);

}  // namespace assetgen
