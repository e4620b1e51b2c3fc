// WAVE and Ogg Vorbis decoding: the formats the game ships and files that
// lie about themselves.
#include <cstring>

#include "platform/sound_decode.h"
#include "tests/platform/fixtures.h"

namespace {

using platform::DecodeVorbis;
using platform::DecodeWave;

class WaveShapeTest : public ::testing::TestWithParam<WaveShape> {};

TEST_P(WaveShapeTest, DecodesEveryFrame) {
  const WaveShape shape = GetParam();
  const auto pcm = DecodeWave(EncodeWave(shape));
  ASSERT_TRUE(pcm.has_value());
  EXPECT_EQ(pcm->rate, shape.rate);
  EXPECT_EQ(pcm->channels, shape.channels);
  ASSERT_EQ(pcm->samples.size(), static_cast<std::size_t>(shape.frames * shape.channels));
  // The square wave starts at +0.25 of full scale and drops to −0.25 at frame 50.
  EXPECT_NEAR(pcm->samples[0], 8192, 300);
  EXPECT_NEAR(pcm->samples[static_cast<std::size_t>(50 * shape.channels)], -8192, 300);
}

INSTANTIATE_TEST_SUITE_P(Shapes, WaveShapeTest,
                         ::testing::Values(WaveShape{8, 1}, WaveShape{8, 2}, WaveShape{16, 1},
                                           WaveShape{16, 2}, WaveShape{24, 2},
                                           WaveShape{32, 1, 22050, 2205, false},
                                           WaveShape{32, 2, 48000, 4800, true},
                                           WaveShape{16, 1, 8000, 100, false}),
                         [](const auto& test) {
                           const WaveShape& s = test.param;
                           return std::string(s.floating ? "Float" : "Pcm") + std::to_string(s.bits) + "Bit" +
                                  std::to_string(s.channels) + "Channel" + std::to_string(s.rate) + "Hz";
                         });

Bytes WithChunkBeforeFmt(Bytes wave, const Bytes& chunk) {
  wave.insert(wave.begin() + 12, chunk.begin(), chunk.end());
  return wave;
}

void SetDataSize(Bytes& wave, std::uint32_t size) {
  for (std::size_t i = 12; i + 8 <= wave.size(); ++i) {
    if (std::memcmp(&wave[i], "data", 4) == 0) {
      std::memcpy(&wave[i + 4], &size, 4);
      return;
    }
  }
}

TEST(WaveDecodingTest, CopesWithLyingAndPaddedChunks) {
  const WaveShape shape{16, 2};
  Bytes tooLong = EncodeWave(shape);
  SetDataSize(tooLong, 0xFFFFFFFFU);
  const Bytes oddChunk{'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
  const Bytes padded = WithChunkBeforeFmt(EncodeWave(shape), oddChunk);
  Bytes cutMidFrame = EncodeWave(shape);
  cutMidFrame.resize(cutMidFrame.size() - 3);

  for (const Bytes& wave : {tooLong, padded}) {
    const auto pcm = DecodeWave(wave);
    ASSERT_TRUE(pcm.has_value());
    EXPECT_EQ(pcm->samples.size(), static_cast<std::size_t>(shape.frames * shape.channels));
  }
  const auto cut = DecodeWave(cutMidFrame);
  ASSERT_TRUE(cut.has_value());
  EXPECT_EQ(cut->samples.size(), static_cast<std::size_t>((shape.frames - 1) * shape.channels));
}

TEST(WaveDecodingTest, RefusesWhatIsNotPlayable) {
  const Bytes good = EncodeWave({});
  Bytes noData = good;
  std::memcpy(&noData[36], "junk", 4);
  Bytes noFmt = good;
  std::memcpy(&noFmt[12], "junk", 4);
  Bytes compressed = good;
  compressed[20] = 2;  // ADPCM
  Bytes noChannels = good;
  noChannels[22] = 0;
  Bytes zeroRate = good;
  std::memset(&zeroRate[24], 0, 4);
  Bytes oddBits = good;
  oddBits[34] = 12;
  Bytes emptyData = good;
  emptyData.resize(44);
  SetDataSize(emptyData, 0);
  for (const Bytes& wave : {noData, noFmt, compressed, noChannels, zeroRate, oddBits, emptyData,
                            Bytes(good.begin(), good.begin() + 30), Bytes{}}) {
    EXPECT_FALSE(DecodeWave(wave).has_value());
  }
}

TEST(VorbisDecodingTest, DecodesAnEncodedTone) {
  for (const auto& [channels, rate] : {std::pair{1, 22050}, {2, 44100}}) {
    const int frames = rate / 5;
    const auto pcm = DecodeVorbis(EncodeVorbis(channels, rate, frames));
    ASSERT_TRUE(pcm.has_value()) << channels;
    EXPECT_EQ(pcm->channels, channels);
    EXPECT_EQ(pcm->rate, rate);
    EXPECT_EQ(pcm->samples.size(), static_cast<std::size_t>(frames * channels));
    int loudest = 0;
    for (const std::int16_t s : pcm->samples) loudest = std::max(loudest, std::abs(static_cast<int>(s)));
    EXPECT_NEAR(loudest, 0.3 * 32767, 0.05 * 32767);
  }
}

TEST(VorbisDecodingTest, RefusesDamagedStreams) {
  const Bytes good = EncodeVorbis(1, 22050, 4410);
  Bytes scrambled = good;
  for (std::size_t i = scrambled.size() / 2; i < scrambled.size(); ++i) scrambled[i] ^= 0xA5;
  for (const Bytes& ogg : {Bytes{}, Bytes(good.begin(), good.begin() + 100), Bytes(300, 0x4F), EncodeWave({})}) {
    EXPECT_FALSE(DecodeVorbis(ogg).has_value());
  }
  // Damage after the headers may lose audio but must not crash or overrun.
  const auto damaged = DecodeVorbis(scrambled);
  if (damaged) {
    EXPECT_LE(damaged->samples.size(), 4410U * 2);
  }
}

}  // namespace
