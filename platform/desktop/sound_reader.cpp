/*
 * Lets libsndfile read a sound held in memory and hands it out as stereo floats. The constructor
 * checks the leading bytes, opens the data through callbacks that move an offset in memory_, then
 * checks the container and channel count that libsndfile reports. A refusal at any step leaves
 * file_ null, so callers test open() before ReadStereo. The bytes are not copied and must outlive
 * the reader.
 */
#include "platform/desktop/sound_reader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "platform/sound_file.h"

namespace platform {
namespace {

constexpr std::size_t ReadChunkFrames = 1024;

// A file is handed to libsndfile only when it starts like one of ours.
bool LooksLikeOurs(std::span<const std::uint8_t> bytes) {
  const auto at = [&](std::size_t offset, const char* tag) {
    return bytes.size() >= offset + 4 && std::memcmp(bytes.data() + offset, tag, 4) == 0;
  };
  // RIFF holds other formats too, so the form type at offset 8 must also be WAVE.
  return (at(0, "RIFF") && at(8, "WAVE")) || at(0, "OggS") || at(0, "fLaC");
}

bool IsOurContainer(int format) {
  switch (format & SF_FORMAT_TYPEMASK) {
    case SF_FORMAT_WAV:
    case SF_FORMAT_WAVEX:
    case SF_FORMAT_OGG:
    case SF_FORMAT_FLAC: return true;
    default: return false;
  }
}

float Clean(float sample) {
  // std::clamp would pass a NaN through, as every comparison with it is false.
  if (std::isnan(sample)) return 0.0F;
  return std::clamp(sample, -1.0F, 1.0F);
}

}  // namespace

SoundReader::SoundReader(std::span<const std::uint8_t> bytes) : memory_{bytes} {
  if (!LooksLikeOurs(bytes)) return;
  static SF_VIRTUAL_IO io{
      [](void* data) -> sf_count_t { return static_cast<sf_count_t>(static_cast<Memory*>(data)->bytes.size()); },
      [](sf_count_t offset, int whence, void* data) -> sf_count_t {
        auto* memory = static_cast<Memory*>(data);
        const auto size = static_cast<sf_count_t>(memory->bytes.size());
        const sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? memory->offset : size;
        // Keeping the offset within 0..size means the read callback's remaining count is never
        // negative.
        memory->offset = std::clamp<sf_count_t>(base + offset, 0, size);
        return memory->offset;
      },
      [](void* out, sf_count_t count, void* data) -> sf_count_t {
        auto* memory = static_cast<Memory*>(data);
        const auto size = static_cast<sf_count_t>(memory->bytes.size());
        const sf_count_t taken = std::clamp<sf_count_t>(count, 0, size - memory->offset);
        std::memcpy(out, memory->bytes.data() + memory->offset, static_cast<std::size_t>(taken));
        memory->offset += taken;
        return taken;
      },
      [](const void*, sf_count_t, void*) -> sf_count_t { return 0; },
      [](void* data) -> sf_count_t { return static_cast<Memory*>(data)->offset; },
  };
  // libsndfile keeps the address of memory_ for later callbacks, so the object must stay where it
  // is.
  file_ = sf_open_virtual(&io, SFM_READ, &info_, &memory_);
  if (file_ != nullptr && (!IsOurContainer(info_.format) || info_.channels < 1 || info_.channels > MaxChannels)) {
    sf_close(file_);
    file_ = nullptr;
  }
}

SoundReader::~SoundReader() {
  if (file_ != nullptr) sf_close(file_);
}

std::size_t SoundReader::ReadStereo(std::span<float> out) {
  std::array<float, ReadChunkFrames * MaxChannels> chunk;
  const auto channels = static_cast<std::size_t>(info_.channels);
  // One call yields at most 1024 frames however large out is; callers loop until 0.
  const std::size_t wanted = std::min(out.size() / 2, ReadChunkFrames);
  const sf_count_t got = sf_readf_float(file_, chunk.data(), static_cast<sf_count_t>(wanted));
  if (got <= 0) return 0;
  for (std::size_t f = 0; f < static_cast<std::size_t>(got); ++f) {
    const float* frame = chunk.data() + f * channels;
    out[2 * f] = Clean(frame[0]);
    // Mono goes to both sides; channels past the second are dropped.
    out[2 * f + 1] = Clean(frame[channels > 1 ? 1 : 0]);
  }
  return static_cast<std::size_t>(got);
}

}  // namespace platform
