/*
 * Synthesises the crash sounds from a table of recipes and writes one Ogg Vorbis file for each
 * row. WriteCrashes walks the table, Render turns a row into samples, and WriteSound stores them
 * under the row's file name. Each row brings its own noise seed, so tuning one sound leaves the
 * samples of the others as they were.
 */
#include "tools/assetgen/crashes.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "present/asset_files.h"
#include "tools/assetgen/sound_writer.h"
#include "tools/assetgen/synth.h"

namespace assetgen {
namespace {

// An impact: a thump (a sine gliding down in pitch), a burst of band-passed
// noise, crunchy grains of noise scattered over its first moments, and for
// the blade hits a ringing pair of inharmonic partials. Times in seconds.
struct Thump {
  // The pitch nears toHz exponentially. Both glide and decay are time constants: after that many
  // seconds about 37 percent of the distance or loudness is left.
  double fromHz, toHz, glide, decay, level;
};
struct Burst {
  double lowHz, highHz, decay, level;
};
// The grains start at random moments within the first spread seconds.
struct Grains {
  int count;
  double spread, level;
};
struct Ring {
  double hz, decay, level;
};
struct Impact {
  const AssetFile& file;
  double length;
  Thump thump;
  Burst burst;
  Grains grains;
  Ring ring;
  std::uint32_t seed;
};

// Level 0 silences the ring, but decay must not be 0 because Render divides by it.
constexpr Ring NoRing{0.0, 1.0, 0.0};

constexpr Impact Impacts[] = {
    {CrashSoundFiles[0], 0.45, {120, 42, 0.05, 0.13, 0.9}, {180, 2800, 0.07, 0.6}, {7, 0.12, 0.7}, NoRing, 0xB04E},
    {CrashSoundFiles[1], 0.5, {170, 58, 0.04, 0.09, 0.7}, {350, 5200, 0.05, 0.5}, {13, 0.2, 0.8}, NoRing, 0xC4A5},
    {CrashSoundFiles[2],
     0.35,
     {230, 90, 0.03, 0.06, 0.6},
     {900, 8000, 0.035, 0.7},
     {2, 0.02, 0.5},
     {1870, 0.1, 0.35},
     0xA2E2},
    {CrashSoundFiles[3],
     0.55,
     {300, 120, 0.025, 0.05, 0.5},
     {1500, 11000, 0.03, 0.6},
     {3, 0.03, 0.4},
     {2650, 0.18, 0.3},
     0xA2E3},
};

constexpr double GrainLength = 0.006;
constexpr double FadeIn = 0.001;
constexpr double FadeOut = 0.02;
constexpr double Peak = 0.9;
constexpr double RingRatio = 1.53;  // second partial of the ring: no octave, so it sounds like metal
constexpr std::uint32_t FirstSerial = 0x4D523101;

std::vector<float> Render(const Impact& impact) {
  const std::size_t count = static_cast<std::size_t>(std::ceil(impact.length * SampleRate));
  Noise noise(impact.seed);

  const Thump& thump = impact.thump;
  const Burst& burst = impact.burst;
  const Grains& grains = impact.grains;
  const Ring& ring = impact.ring;
  // The grains draw from the same generator as the burst, so changing their count also shifts the
  // noise that follows.
  std::vector<double> grainAt(static_cast<std::size_t>(grains.count));
  std::vector<double> grainGain(grainAt.size());
  for (std::size_t g = 0; g < grainAt.size(); ++g) {
    // A draw of -1 lands at 0 and a draw of 1 at spread.
    grainAt[g] = (noise.Next() * 0.5 + 0.5) * grains.spread;
    grainGain[g] = grains.level * (0.5 + 0.5 * std::abs(noise.Next()));
  }

  HighPass aboveLow(burst.lowHz);
  LowPass belowHigh(burst.highHz);
  std::vector<double> mix(count);
  double thumpPhase = 0.0;
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / SampleRate;
    double noiseGain = burst.level * std::exp(-t / burst.decay);
    for (std::size_t g = 0; g < grainAt.size(); ++g) {
      if (t >= grainAt[g] && t < grainAt[g] + GrainLength) {
        // The grain fades to about 5 percent by its end, three time constants on, so cutting it
        // off there is hardly heard.
        noiseGain += grainGain[g] * std::exp(-(t - grainAt[g]) / (GrainLength / 3));
      }
    }
    const double crack = belowHigh(aboveLow(noise.Next() * noiseGain));

    const double pitch = thump.toHz + (thump.fromHz - thump.toHz) * std::exp(-t / thump.glide);
    // Phase is summed in cycles, sample by sample, because the pitch keeps changing; multiplying
    // the current pitch by t would bend the glide.
    thumpPhase += pitch / SampleRate;
    const double body = thump.level * std::exp(-t / thump.decay) * std::sin(2.0 * Pi * thumpPhase);

    const double ringAngle = 2.0 * Pi * ring.hz * t;
    const double metal =
        ring.level * std::exp(-t / ring.decay) * (std::sin(ringAngle) + 0.6 * std::sin(RingRatio * ringAngle));

    // The smallest of the three wins. In a sound of 0.45 s, t = 0.44 leaves 0.01 / 0.02, a gain of
    // 0.5.
    const double edges = std::min({1.0, t / FadeIn, (impact.length - t) / FadeOut});
    mix[i] = (crack + body + metal) * std::max(0.0, edges);
  }

  // Scaling brings the loudest sample to Peak, so the levels in a row matter only relative to each
  // other.
  double loudest = 0.0;
  for (double s : mix) loudest = std::max(loudest, std::abs(s));
  std::vector<float> samples(count);
  for (std::size_t i = 0; i < count; ++i) samples[i] = static_cast<float>(mix[i] * Peak / loudest);
  return samples;
}

}  // namespace

void WriteCrashes(const std::filesystem::path& dataDir) {
  // Serials count up in table order, so moving a row changes the serial its file gets.
  std::uint32_t serial = FirstSerial;
  for (const Impact& impact : Impacts) {
    WriteSound(dataDir / FileName(impact.file), Render(impact), {OggVorbis, 1, SampleRate, serial++});
  }
}

}  // namespace assetgen
