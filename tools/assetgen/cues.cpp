#include "tools/assetgen/cues.h"

#include <cmath>
#include <vector>

#include "present/asset_files.h"
#include "tools/assetgen/sound_writer.h"
#include "tools/assetgen/synth.h"

namespace assetgen {
namespace {

// A sine with a touch of its third harmonic for presence, shaped by an
// envelope that ends exactly at `length`.
struct Beep {
  const AssetFile& file;
  double frequency;
  double length;  // seconds
  Envelope envelope;
  double level;
  double third;  // weight of the third harmonic
};

constexpr Beep Beeps[] = {
    {CueSoundFiles[0], 880.0, 0.15, {0.004, 1.0, 1.0, 0.03}, 0.5, 0.15},
    {CueSoundFiles[1], 1760.0, 0.4, {0.004, 0.18, 0.35, 0.1}, 0.5, 0.1},
    {CueSoundFiles[2], 2400.0, 0.015, {0.0008, 0.004, 0.0, 0.005}, 0.45, 0.3},
};

std::vector<float> Render(const Beep& beep) {
  const double hold = beep.length - beep.envelope.release;
  std::vector<float> samples(static_cast<std::size_t>(std::ceil(beep.length * SampleRate)));
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double t = static_cast<double>(i) / SampleRate;
    const double angle = 2.0 * Pi * beep.frequency * t;
    const double tone = (std::sin(angle) + beep.third * std::sin(3.0 * angle)) / (1.0 + beep.third);
    samples[i] = static_cast<float>(beep.level * beep.envelope.At(t, hold) * tone);
  }
  return samples;
}

}  // namespace

void WriteCues(const std::filesystem::path& dataDir) {
  for (const Beep& beep : Beeps)
    WriteSound(dataDir / FileName(beep.file), Render(beep), {SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, SampleRate});
}

}  // namespace assetgen
