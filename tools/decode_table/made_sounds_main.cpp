// murvello-made-sounds FOLDER
// Writes the decode table's made sounds (tools/decode_table/decode_table.h):
// one of each kind the game reads beside its own Ogg Vorbis and WAVE files,
// at rates from 8,000 to 96,000 Hz, mono to 5.1, each a few chords of tones
// that differ from channel to channel.
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <numbers>
#include <vector>

#include "platform/path_text.h"
#include "tools/assetgen/sound_writer.h"

namespace {

struct MadeSound {
  const char* name;
  int format;
  int rate;
  int channels;
};

constexpr MadeSound MadeSounds[] = {
    {"made-pcm8-8000.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_U8, 8'000, 1},
    {"made-pcm16-22050.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22'050, 2},
    {"made-pcm16-44100.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44'100, 2},
    {"made-pcm24-48000.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_24, 48'000, 2},
    {"made-float-96000.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 96'000, 1},
    {"made-5.1-48000.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 48'000, 6},
    {"made-vorbis-32000.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 32'000, 2},
    {"made-vorbis-44100.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 44'100, 1},
    {"made-opus-48000.opus", SF_FORMAT_OGG | SF_FORMAT_OPUS, 48'000, 2},
    {"made-flac-96000.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_24, 96'000, 2},
    {"made-aiff-11025.aiff", SF_FORMAT_AIFF | SF_FORMAT_PCM_16, 11'025, 1},
};

constexpr double Seconds = 1.5;
constexpr double Level = 0.3;

// Three tones a channel, gliding, so that every band of the codecs and the
// resampler carries something.
std::vector<float> Chords(int rate, int channels) {
  const auto frames = static_cast<std::size_t>(Seconds * rate);
  std::vector<float> samples(frames * static_cast<std::size_t>(channels));
  for (std::size_t f = 0; f < frames; ++f) {
    const double t = static_cast<double>(f) / rate;
    for (int c = 0; c < channels; ++c) {
      const double base = 110.0 * (c + 1) * (1.0 + t / Seconds);
      double sum = 0.0;
      for (const double harmonic : {1.0, 2.5, 7.25}) {
        sum += std::sin(2.0 * std::numbers::pi * base * harmonic * t) / harmonic;
      }
      samples[f * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)] = static_cast<float>(Level * sum);
    }
  }
  return samples;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: murvello-made-sounds FOLDER\n", stderr);
    return 2;
  }
  try {
    const std::filesystem::path folder = platform::PathFromUtf8(argv[1]);
    std::filesystem::create_directories(folder);
    for (const MadeSound& sound : MadeSounds) {
      assetgen::WriteSound(folder / sound.name, Chords(sound.rate, sound.channels),
                           {sound.format, sound.channels, sound.rate});
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "murvello-made-sounds: %s\n", error.what());
    return 1;
  }
  return 0;
}
