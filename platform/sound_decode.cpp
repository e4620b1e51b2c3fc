#include "platform/sound_decode.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>

#include "platform/sound_library.h"
#include "platform/sound_reader.h"

namespace platform {
namespace {

constexpr std::size_t ChunkFrames = 1024;
// Room for what one chunk of input becomes at the highest upsampling ratio.
constexpr std::size_t ResampledChunkFrames = ChunkFrames * (MixRate / MinSampleRate + 1);
constexpr std::int64_t MaxMixFrames = std::int64_t{MixRate} * MaxSoundSeconds;
// Compressed sound packs far fewer frames than this into a byte; the bound
// keeps a file that lies about its length from reserving memory up front.
constexpr std::int64_t PlausibleFramesPerByte = 32;

// The library must outlive the resampler.
struct SoxrFree {
  const SoxrCalls* calls;
  void operator()(soxr_t resampler) const { calls->destroy(resampler); }
};
using Resampler = std::unique_ptr<soxr, SoxrFree>;

Resampler MakeResampler(const SoxrCalls& calls, int rate) {
  const soxr_io_spec_t io = calls.ioSpec(SOXR_FLOAT32_I, SOXR_FLOAT32_I);
  // High quality: images of the source rate stay far below -90 dB.
  const soxr_quality_spec_t quality = calls.qualitySpec(SOXR_HQ, 0);
  const soxr_runtime_spec_t runtime = calls.runtimeSpec(1);
  soxr_error_t error = nullptr;
  Resampler resampler(calls.create(rate, MixRate, MixChannels, &error, &io, &quality, &runtime), SoxrFree{&calls});
  if (error != nullptr) resampler.reset();
  return resampler;
}

// Collects stereo frames as the mixer holds them, up to MaxMixFrames.
class MixerSamples {
 public:
  explicit MixerSamples(std::int64_t expectedFrames) {
    samples_.reserve(static_cast<std::size_t>(std::clamp<std::int64_t>(expectedFrames, 0, MaxMixFrames)) * MixChannels);
  }

  // False once the sound grows past the longest the game takes.
  bool Append(std::span<const float> stereo) {
    if (static_cast<std::int64_t>(samples_.size() + stereo.size()) > MaxMixFrames * MixChannels) return false;
    for (const float sample : stereo) {
      // x 32768: 16-bit files come back bit for bit.
      const float scaled = std::clamp(sample * 32768.0F, -32768.0F, 32767.0F);
      samples_.push_back(static_cast<std::int16_t>(std::lrint(scaled)));
    }
    return true;
  }

  std::vector<std::int16_t> Take() { return std::move(samples_); }

 private:
  std::vector<std::int16_t> samples_;
};

// The containers a damaged file is still known by, from its first bytes.
struct Container {
  std::size_t offset;
  const char* tag;
  const char* name;
};
constexpr Container Containers[] = {
    {8, "WAVE", "WAVE"}, {0, "RF64", "RF64"}, {0, "riff", "W64"}, {8, "AIFF", "AIFF"}, {8, "AIFC", "AIFF"},
    {0, ".snd", "AU"},   {0, "caff", "CAF"},  {0, "OggS", "Ogg"}, {0, "fLaC", "FLAC"},
};

std::string Unopened(std::span<const std::uint8_t> bytes) {
  for (const Container& container : Containers) {
    if (bytes.size() >= container.offset + 4 && std::memcmp(bytes.data() + container.offset, container.tag, 4) == 0) {
      return std::string("a damaged ") + container.name + " file";
    }
  }
  return NotASound;
}

SoundProbe Probe(const SoundReader& reader, std::span<const std::uint8_t> bytes) {
  if (!reader.hasLibrary()) return {{}, NoSndfile};
  if (!reader.open()) return {{}, Unopened(bytes)};
  const SF_INFO& info = reader.info();
  const SoundShape shape{info.samplerate, info.channels, info.frames};
  if (!reader.readable()) return {shape, "more than 8 channels"};
  if (shape.rate < MinSampleRate || shape.rate > MaxSampleRate) {
    return {shape, "a sample rate outside 1,000 to 384,000 Hz"};
  }
  if (shape.frames < 1) return {shape, "no sound in it"};
  // A stream cut short plays what it holds, up to the longest the game takes.
  if (shape.frames != UnknownFrames && shape.frames > shape.rate * MaxSoundSeconds) {
    return {shape, "longer than 10 minutes"};
  }
  if (shape.rate != MixRate && !SoxrLibrary()) return {shape, NoSoxr};
  return {shape, {}};
}

}  // namespace

struct SoundDecode::State {
  explicit State(std::span<const std::uint8_t> bytes) : reader(bytes), probe(Probe(reader, bytes)) {}

  SoundReader reader;
  SoundProbe probe;
  std::shared_ptr<const SoxrCalls> soxr;  // before the resampler, which needs it to the end
  Resampler resampler;                    // none at the mix rate
  std::optional<MixerSamples> out;
  std::array<float, ChunkFrames * MixChannels> input{};
  std::vector<float> output;
  bool flushing = false;
  bool ended = false;
  bool failed = false;
};

SoundDecode::SoundDecode(std::span<const std::uint8_t> bytes) : state_(std::make_unique<State>(bytes)) {
  State& s = *state_;
  if (!s.probe.refusal.empty()) {
    s.ended = s.failed = true;
    return;
  }
  const SoundShape& shape = s.probe.shape;
  const std::int64_t plausible =
      shape.frames == UnknownFrames
          ? 0
          : std::min(shape.frames, static_cast<std::int64_t>(bytes.size()) * PlausibleFramesPerByte);
  s.out.emplace(plausible * MixRate / shape.rate);
  if (shape.rate == MixRate) return;
  // Probe made sure it is there.
  s.soxr = SoxrLibrary();
  s.resampler = MakeResampler(*s.soxr, shape.rate);
  s.output.resize(ResampledChunkFrames * MixChannels);
  if (!s.resampler) s.ended = s.failed = true;
}

SoundDecode::~SoundDecode() = default;

// A chunk read, then resampled (a null input tells the resampler to flush
// what it still holds) or copied as it is.
bool SoundDecode::Step() {
  State& s = *state_;
  if (s.ended) return false;
  const std::size_t read = s.flushing ? 0 : s.reader.ReadStereo(s.input);
  std::span<const float> stereo(s.input.data(), read * MixChannels);
  bool last = read == 0;
  if (s.resampler) {
    s.flushing = read == 0;
    std::size_t produced = 0;
    if (s.soxr->process(s.resampler.get(), s.flushing ? nullptr : s.input.data(), read, nullptr, s.output.data(),
                        ResampledChunkFrames, &produced) != nullptr) {
      s.ended = s.failed = true;
      return false;
    }
    stereo = {s.output.data(), produced * MixChannels};
    last = s.flushing && produced == 0;
  }
  if (!s.out->Append(stereo)) s.failed = true;
  s.ended = last || s.failed;
  return !s.ended;
}

std::optional<std::vector<std::int16_t>> SoundDecode::Take() {
  State& s = *state_;
  if (!s.ended || s.failed) return std::nullopt;
  auto samples = s.out->Take();
  if (samples.empty()) return std::nullopt;
  return samples;
}

SoundProbe ProbeSound(std::span<const std::uint8_t> bytes) {
  const SoundReader reader(bytes);
  return Probe(reader, bytes);
}

std::optional<std::vector<std::int16_t>> DecodeForMixer(std::span<const std::uint8_t> bytes) {
  SoundDecode decode(bytes);
  while (decode.Step()) {
  }
  return decode.Take();
}

}  // namespace platform
