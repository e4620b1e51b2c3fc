// Sound files of every kind a user may drop into data/, made with sox from
// one source, come out in the mixer's format at their true length; files that
// are no sound are refused.
#include <sndfile.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/sound_decode.h"
#include "tests/platform/fixtures.h"
#include "tools/assetgen/sound_writer.h"

namespace {

using platform::DecodeForMixer;
using platform::MixChannels;
using platform::MixRate;

constexpr double ToneRms = 0.5 / 1.4142135623730951;  // the source: a sine at half of full scale
constexpr double SourceSeconds = 0.3;

struct Encoding {
  const char* name;
  const char* soxOptions;
  const char* extension;
  double rmsToleranceDb;
};

const Encoding Encodings[] = {
    {"PCM 8-bit", "-e unsigned-integer -b 8", ".wav", 0.5},
    {"PCM 16-bit", "-e signed-integer -b 16", ".wav", 0.1},
    {"PCM 24-bit", "-e signed-integer -b 24", ".wav", 0.1},
    {"PCM 32-bit", "-e signed-integer -b 32", ".wav", 0.1},
    {"float 32-bit", "-e floating-point -b 32", ".wav", 0.1},
    {"float 64-bit", "-e floating-point -b 64", ".wav", 0.1},
    {"u-law", "-e u-law", ".wav", 0.5},
    {"A-law", "-e a-law", ".wav", 0.5},
    {"IMA ADPCM", "-e ima-adpcm", ".wav", 1.0},
    {"MS ADPCM", "-e ms-adpcm", ".wav", 1.0},
    {"FLAC", "-b 16", ".flac", 0.1},
    {"Ogg Vorbis", "", ".ogg", 1.0},
};
constexpr int Rates[] = {8000, 11025, 22050, 32000, 44100, 48000, 96000};
// Opus is written by libsndfile (sox has no Opus writer), at the rates Opus takes.
constexpr int OpusRates[] = {8000, 48000};

// Containers other than WAVE, Ogg and FLAC that libsndfile reads, written by
// libsndfile itself from the same source.
struct Container {
  const char* name;
  int format;
};
const Container Containers[] = {
    {"AIFF", SF_FORMAT_AIFF | SF_FORMAT_PCM_16}, {"AU", SF_FORMAT_AU | SF_FORMAT_PCM_16},
    {"CAF", SF_FORMAT_CAF | SF_FORMAT_PCM_16},   {"W64", SF_FORMAT_W64 | SF_FORMAT_PCM_16},
    {"RF64", SF_FORMAT_RF64 | SF_FORMAT_PCM_16},
};
constexpr int ContainerRates[] = {22050, 48000};

struct Channels {
  double leftRms = 0;
  double rightRms = 0;
};

// RMS of each side, leaving out the first and last 20 ms where codecs and
// the resampler ramp.
Channels Levels(const std::vector<std::int16_t>& stereo) {
  const std::size_t frames = stereo.size() / MixChannels;
  const std::size_t edge = MixRate / 50;
  Channels levels;
  for (std::size_t f = edge; f + edge < frames; ++f) {
    levels.leftRms += std::pow(stereo[2 * f] / 32768.0, 2);
    levels.rightRms += std::pow(stereo[2 * f + 1] / 32768.0, 2);
  }
  const double counted = static_cast<double>(frames - 2 * edge);
  return {std::sqrt(levels.leftRms / counted), std::sqrt(levels.rightRms / counted)};
}

// sox's command line that writes the source as `file` in the encoding, at the rate, in the channels.
std::string SoxConversion(const std::string& source, const Encoding& encoding, int rate, int channels,
                          const std::string& file) {
  return "sox '" + source + "' " + encoding.soxOptions + " -r " + std::to_string(rate) + " -c " +
         std::to_string(channels) + " '" + file + "'";
}

class SoundFormatsTest : public HeadlessTest {
 protected:
  static bool Run(const std::string& command) { return std::system((command + " 2>/dev/null").c_str()) == 0; }

  Bytes Read(const std::string& path) const {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // Frames the file holds, as sox counts them.
  static long SoxFrames(const std::string& path) {
    std::FILE* pipe = popen(("soxi -s '" + path + "'").c_str(), "r");
    long frames = -1;
    if (pipe != nullptr) {
      if (std::fscanf(pipe, "%ld", &frames) != 1) frames = -1;
      pclose(pipe);
    }
    return frames;
  }

  // The format through libsndfile from a sox-made PCM file of the same shape.
  Bytes Reencoded(const std::string& wave, int format, int rate, int channels) const {
    SF_INFO info{};
    SNDFILE* file = sf_open(wave.c_str(), SFM_READ, &info);
    if (file == nullptr) return {};
    std::vector<float> samples(static_cast<std::size_t>(info.frames * info.channels));
    sf_readf_float(file, samples.data(), info.frames);
    sf_close(file);
    return assetgen::EncodeSound(samples, {format, channels, rate});
  }

  void ExpectDecoded(const std::string& what, const Bytes& bytes, long fileFrames, int rate, double toleranceDb) {
    SCOPED_TRACE(what);
    const auto stereo = DecodeForMixer(bytes);
    ASSERT_TRUE(stereo.has_value());
    const double expected = static_cast<double>(fileFrames) * MixRate / rate;
    EXPECT_NEAR(static_cast<double>(stereo->size()) / MixChannels, expected, 1.0);
    const Channels levels = Levels(*stereo);
    EXPECT_NEAR(20 * std::log10(levels.leftRms / ToneRms), 0.0, toleranceDb);
    EXPECT_NEAR(20 * std::log10(levels.rightRms / ToneRms), 0.0, toleranceDb);
  }
};

TEST_F(SoundFormatsTest, EveryKindAndRateLoadsAtItsTrueLength) {
  if (!Run("sox --version >/dev/null")) GTEST_SKIP() << "sox is not installed";
  const std::string source = PathFor("source.wav");
  ASSERT_TRUE(
      Run("sox -n -r 44100 -c 1 -b 16 '" + source + "' synth " + std::to_string(SourceSeconds) + " sine 440 vol 0.5"));
  for (const int rate : Rates) {
    for (const int channels : {1, 2}) {
      for (const Encoding& encoding : Encodings) {
        const std::string file = PathFor(std::string("tone") + encoding.extension);
        const std::string what = std::string(encoding.name) + ", " + std::to_string(rate) + " Hz, " +
                                 std::to_string(channels) + " channel(s)";
        ASSERT_TRUE(Run(SoxConversion(source, encoding, rate, channels, file))) << what;
        ExpectDecoded(what, Read(file), SoxFrames(file), rate, encoding.rmsToleranceDb);
      }
    }
  }
  const auto reencoded = [&](const char* name, int format, int rate, int channels, double toleranceDb) {
    const std::string wave = PathFor("reencoded-source.wav");
    ASSERT_TRUE(
        Run("sox '" + source + "' -r " + std::to_string(rate) + " -c " + std::to_string(channels) + " '" + wave + "'"));
    ExpectDecoded(std::string(name) + ", " + std::to_string(rate) + " Hz, " + std::to_string(channels) + " channel(s)",
                  Reencoded(wave, format, rate, channels), SoxFrames(wave), rate, toleranceDb);
  };
  for (const int channels : {1, 2}) {
    for (const int rate : OpusRates) reencoded("Opus", SF_FORMAT_OGG | SF_FORMAT_OPUS, rate, channels, 1.0);
    for (const int rate : ContainerRates) {
      for (const Container& container : Containers) reencoded(container.name, container.format, rate, channels, 0.1);
    }
  }
}

// A sound with more than two channels, one channel at a time sounding:
// what each side of the mix hears of it, against the channel's own level.
struct Downmix {
  const char* name;
  int channels;
  int sounding;
  double left;
  double right;
};
constexpr double MinusThreeDb = 0.70710678;
const Downmix Downmixes[] = {
    {"5.1 front left", 6, 0, 1.0, 0.0},
    {"5.1 front right", 6, 1, 0.0, 1.0},
    {"5.1 centre, heard on both sides", 6, 2, MinusThreeDb, MinusThreeDb},
    {"5.1 LFE, dropped", 6, 3, 0.0, 0.0},
    {"5.1 surround left", 6, 4, MinusThreeDb, 0.0},
    {"5.1 surround right", 6, 5, 0.0, MinusThreeDb},
    {"3.0 centre", 3, 2, MinusThreeDb, MinusThreeDb},
    {"quad rear right", 4, 3, 0.0, MinusThreeDb},
    {"7.1 side left", 8, 6, MinusThreeDb, 0.0},
};

TEST(SoundDecodingTest, WiderSoundsFoldDownToStereo) {
  constexpr int Frames = 4410;
  constexpr float Level = 0.5F;
  for (const Downmix& c : Downmixes) {
    SCOPED_TRACE(c.name);
    std::vector<float> samples(static_cast<std::size_t>(Frames * c.channels));
    for (int f = 0; f < Frames; ++f) {
      const int sample = f * c.channels + c.sounding;
      samples[static_cast<std::size_t>(sample)] = Level;
    }
    const auto stereo = DecodeForMixer(assetgen::EncodeSound(samples, {SF_FORMAT_WAV | SF_FORMAT_PCM_16, c.channels}));
    ASSERT_TRUE(stereo.has_value());
    ASSERT_EQ(stereo->size(), static_cast<std::size_t>(Frames * MixChannels));
    EXPECT_NEAR((*stereo)[Frames] / 32768.0, Level * c.left, 1e-3);
    EXPECT_NEAR((*stereo)[Frames + 1] / 32768.0, Level * c.right, 1e-3);
  }
}

TEST(SoundDecodingTest, ShortClipsKeepTheirEnd) {
  // Resamplers that hold back a filter's length of input lose all of this.
  const auto stereo = DecodeForMixer(EncodeWave({16, 1, 22050, 512}));
  ASSERT_TRUE(stereo.has_value());
  EXPECT_EQ(stereo->size() / MixChannels, 1024U);
}

TEST(SoundDecodingTest, SixteenBitAtTheMixRateComesBackBitForBit) {
  const Bytes wave = EncodeWave({16, 2, 44100, 300});
  const auto stereo = DecodeForMixer(wave);
  ASSERT_TRUE(stereo.has_value());
  ASSERT_EQ(stereo->size(), 600U);
  EXPECT_EQ(std::memcmp(stereo->data(), wave.data() + 44, 1200), 0);
}

TEST(SoundDecodingTest, AStepwiseDecodeGivesTheWholeSoundOnlyAtItsEnd) {
  // At the mix rate the frames are copied, at any other resampled.
  for (const int rate : {MixRate, 22050}) {
    const Bytes wave = EncodeWave({16, 2, rate, 4096});
    platform::SoundDecode decode(wave);
    int steps = 1;
    ASSERT_TRUE(decode.Step()) << rate;
    EXPECT_FALSE(decode.Take().has_value()) << rate << ": taken halfway";
    while (decode.Step()) ++steps;
    EXPECT_GE(steps, 4) << rate << ": 4,096 frames in chunks of 1,024";
    EXPECT_EQ(decode.Take(), DecodeForMixer(wave)) << rate;
  }
}

TEST(SoundDecodingTest, RefusesWhatIsNoSound) {
  const Bytes good = EncodeWave({});
  Bytes emptyData = good;
  emptyData.resize(44);
  Bytes zeroRate = good;
  std::memset(&zeroRate[24], 0, 4);
  Bytes noChannels = good;
  noChannels[22] = 0;
  const Bytes aiff{'F', 'O', 'R', 'M', 0, 0, 0, 4, 'A', 'I', 'F', 'F'};
  for (const Bytes& bytes : {Bytes{}, Bytes(500, 0x11), emptyData, zeroRate, noChannels, aiff,
                             Bytes(good.begin(), good.begin() + 30), EncodePng(PngKind::Rgb, 1, 1, {0})}) {
    EXPECT_FALSE(DecodeForMixer(bytes).has_value());
    EXPECT_FALSE(platform::ProbeSound(bytes).refusal.empty());
  }
}

}  // namespace
