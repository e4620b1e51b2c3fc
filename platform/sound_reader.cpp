#include "platform/sound_reader.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace platform {
namespace {

constexpr std::size_t ReadChunkFrames = 1024;

// Folds libsndfile's many positions into the few that the downmix knows: height and off-centre
// speakers join their side, and unlisted ones become Unknown.
Speaker SpeakerOf(int position) {
  switch (position) {
    case SF_CHANNEL_MAP_LEFT:
    case SF_CHANNEL_MAP_FRONT_LEFT:
    case SF_CHANNEL_MAP_FRONT_LEFT_OF_CENTER:
    case SF_CHANNEL_MAP_TOP_FRONT_LEFT: return Speaker::Left;
    case SF_CHANNEL_MAP_RIGHT:
    case SF_CHANNEL_MAP_FRONT_RIGHT:
    case SF_CHANNEL_MAP_FRONT_RIGHT_OF_CENTER:
    case SF_CHANNEL_MAP_TOP_FRONT_RIGHT: return Speaker::Right;
    case SF_CHANNEL_MAP_MONO:
    case SF_CHANNEL_MAP_CENTER:
    case SF_CHANNEL_MAP_FRONT_CENTER:
    case SF_CHANNEL_MAP_TOP_CENTER:
    case SF_CHANNEL_MAP_TOP_FRONT_CENTER: return Speaker::Centre;
    case SF_CHANNEL_MAP_LFE: return Speaker::Lfe;
    case SF_CHANNEL_MAP_REAR_LEFT:
    case SF_CHANNEL_MAP_SIDE_LEFT:
    case SF_CHANNEL_MAP_TOP_REAR_LEFT: return Speaker::SurroundLeft;
    case SF_CHANNEL_MAP_REAR_RIGHT:
    case SF_CHANNEL_MAP_SIDE_RIGHT:
    case SF_CHANNEL_MAP_TOP_REAR_RIGHT: return Speaker::SurroundRight;
    case SF_CHANNEL_MAP_REAR_CENTER:
    case SF_CHANNEL_MAP_TOP_REAR_CENTER: return Speaker::SurroundCentre;
    default: return Speaker::Unknown;
  }
}

// The file's own speaker map where it has one (WAVE_FORMAT_EXTENSIBLE, CAF),
// else the usual order for its channel count.
std::array<StereoGains, MaxChannels> GainsFor(const SndfileCalls& sndfile, SNDFILE* file, int channels) {
  std::vector<int> map(static_cast<std::size_t>(channels));
  if (sndfile.command(file, SFC_GET_CHANNEL_MAP_INFO, map.data(), static_cast<int>(map.size() * sizeof(int))) ==
      SF_TRUE) {
    std::vector<Speaker> speakers(map.size());
    std::transform(map.begin(), map.end(), speakers.begin(), SpeakerOf);
    return DownmixGains(speakers);
  }
  return DownmixGains(DefaultSpeakers(channels));
}

// NaN is tested first because clamp's comparisons are false for it and would let it through.
float Clean(float sample) {
  if (std::isnan(sample)) return 0.0F;
  return std::clamp(sample, -1.0F, 1.0F);
}

}  // namespace

SoundReader::SoundReader(std::span<const std::uint8_t> bytes) : sndfile_(SndfileLibrary()), memory_{bytes} {
  if (!sndfile_) return;
  static SF_VIRTUAL_IO io{
      [](void* data) -> sf_count_t { return static_cast<sf_count_t>(static_cast<Memory*>(data)->bytes.size()); },
      [](sf_count_t offset, int whence, void* data) -> sf_count_t {
        auto* memory = static_cast<Memory*>(data);
        const auto size = static_cast<sf_count_t>(memory->bytes.size());
        const sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? memory->offset : size;
        memory->offset = std::clamp<sf_count_t>(base + offset, 0, size);
        return memory->offset;
      },
      [](void* out, sf_count_t count, void* data) -> sf_count_t {
        auto* memory = static_cast<Memory*>(data);
        const auto size = static_cast<sf_count_t>(memory->bytes.size());
        const sf_count_t taken = std::clamp<sf_count_t>(count, 0, size - memory->offset);
        // An empty file has no bytes to point at, not even none.
        if (taken > 0) std::memcpy(out, memory->bytes.data() + memory->offset, static_cast<std::size_t>(taken));
        memory->offset += taken;
        return taken;
      },
      [](const void*, sf_count_t, void*) -> sf_count_t { return 0; },
      [](void* data) -> sf_count_t { return static_cast<Memory*>(data)->offset; },
  };
  // A zeroed SF_INFO asks libsndfile to recognise the container from its
  // header; header-less (raw) data is never taken that way.
  file_ = sndfile_->openVirtual(&io, SFM_READ, &info_, &memory_);
  if (file_ != nullptr && (info_.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_MPEG) {
    sndfile_->close(file_);
    file_ = nullptr;
  }
  if (file_ != nullptr && readable()) gains_ = GainsFor(*sndfile_, file_, info_.channels);
}

SoundReader::~SoundReader() {
  if (file_ != nullptr) sndfile_->close(file_);
}

std::size_t SoundReader::ReadStereo(std::span<float> out) {
  if (!readable()) return 0;
  std::array<float, ReadChunkFrames * MaxChannels> chunk;
  const auto channels = static_cast<std::size_t>(info_.channels);
  const std::size_t wanted = std::min(out.size() / 2, ReadChunkFrames);
  const sf_count_t got = sndfile_->readfFloat(file_, chunk.data(), static_cast<sf_count_t>(wanted));
  if (got <= 0) return 0;
  for (std::size_t f = 0; f < static_cast<std::size_t>(got); ++f) {
    const float* frame = chunk.data() + f * channels;
    float left = 0.0F;
    float right = 0.0F;
    for (std::size_t c = 0; c < channels; ++c) {
      const float sample = Clean(frame[c]);
      left += sample * gains_[c].left;
      right += sample * gains_[c].right;
    }
    out[2 * f] = Clean(left);
    out[2 * f + 1] = Clean(right);
  }
  return static_cast<std::size_t>(got);
}

}  // namespace platform
