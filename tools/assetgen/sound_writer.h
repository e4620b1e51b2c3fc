// Sound files written through libsndfile: the generator's Ogg Vorbis and
// WAVE files, and the tests' files of every kind the game reads.
#pragma once

#include <sndfile.h>

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace assetgen {

struct SoundFormat {
  int format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;  // libsndfile's major | subtype
  int channels = 1;
  int rate = 44'100;
  // Ogg streams get this serial number, so the same sound gives the same
  // bytes on every run.
  std::uint32_t serial = 1;
};

constexpr int OggVorbis = SF_FORMAT_OGG | SF_FORMAT_VORBIS;

// Libvorbis quality 0.4: clean for these sounds at a fraction of WAVE's size.
constexpr double VorbisQuality = 0.4;

// Interleaved samples in -1..1. Ogg Vorbis ends on the exact last frame, so a
// decoder gives back samples.size() / channels frames. Throws when libsndfile
// refuses the format.
std::vector<std::uint8_t> EncodeSound(std::span<const float> interleaved, const SoundFormat& format);
// Recomputes the checksum of one whole Ogg page (header and body) in place.
void SetOggChecksum(std::span<std::uint8_t> page);

void WriteSound(const std::filesystem::path& path, std::span<const float> interleaved, const SoundFormat& format);

}  // namespace assetgen
