// Ogg Vorbis output through libvorbisenc.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

namespace assetgen {

constexpr float VorbisQuality = 0.4f;

// Encodes interleaved samples in -1..1. A fixed stream serial number keeps
// the file the same on every run. The last page's granule position marks the
// true end, so a decoder gives back exactly samples.size() / channels frames.
void WriteVorbis(const std::filesystem::path& path, std::span<const float> interleaved, int channels, int sampleRate,
                 std::uint32_t serial);

}  // namespace assetgen
