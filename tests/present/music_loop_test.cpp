// The chase music loops: its decoded end flows into its start, with no gap.
#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "present/asset_handles.h"
#include "tests/present/asset_lookup.h"
#include "tools/assetgen/music.h"

namespace {

// Checks the music loop twice, as rendered from the score and as decoded from the shipped file.
// Split and Decode bring both into one vector per channel, so ExpectSeamless can judge them alike.
// A separate test compares their lengths in frames, since frames added or lost in encoding would
// shift the point where the loop closes.
constexpr char ScorePath[] = ASSETGEN_SOURCES "/music/theme.txt";
constexpr double EdgeSeconds = 0.05;
constexpr int Rate = 44100;

struct Channels {
  std::vector<std::vector<float>> samples;  // one vector per channel
  // Takes the first channel's length for all of them and needs at least one channel, so the tests
  // assert that samples is not empty before they get here.
  long frames() const { return long(samples.front().size()); }
};

// A file that does not open gives an empty result and leaves reportedFrames untouched.
Channels Decode(const char* path, long& reportedFrames) {
  SF_INFO info{};
  SNDFILE* file = sf_open(path, SFM_READ, &info);
  Channels out;
  if (file == nullptr) {
    ADD_FAILURE() << path << " does not open as a sound file";
    return out;
  }
  reportedFrames = long(info.frames);
  out.samples.resize(std::size_t(info.channels));
  std::vector<float> chunk(4096 * std::size_t(info.channels));
  // Reads up to 4096 frames at a time until none are left; the last chunk may be shorter, so only
  // got frames are copied. In stereo, frame 2 of channel 1 is chunk[2 * 2 + 1], index 5.
  for (sf_count_t got; (got = sf_readf_float(file, chunk.data(), 4096)) > 0;)
    for (sf_count_t f = 0; f < got; ++f)
      for (std::size_t c = 0; c < out.samples.size(); ++c)
        out.samples[c].push_back(chunk[std::size_t(f) * out.samples.size() + c]);
  sf_close(file);
  return out;
}

Channels Split(const std::vector<float>& interleaved, int channelCount) {
  Channels out;
  out.samples.resize(std::size_t(channelCount));
  for (std::size_t i = 0; i < interleaved.size(); ++i) out.samples[i % channelCount].push_back(interleaved[i]);
  return out;
}

// The range must lie inside s and count must be above zero, as it is the divisor.
double Rms(const std::vector<float>& s, long from, long count) {
  double sum = 0.0;
  for (long i = from; i < from + count; ++i) sum += double(s[std::size_t(i)]) * s[std::size_t(i)];
  return std::sqrt(sum / count);
}

// The seam from the last frame to the first is a step like any other: no
// larger than 3 × the 99th percentile of neighbouring steps, and the sound
// keeps its level on both sides of it.
void ExpectSeamless(const Channels& music, const char* what) {
  const long frames = music.frames();
  // 0.05 s at 44100 frames a second is 2205 frames.
  const long edge = long(EdgeSeconds * Rate);
  for (std::size_t c = 0; c < music.samples.size(); ++c) {
    const std::vector<float>& s = music.samples[c];
    std::vector<float> steps(s.size() - 1);
    for (std::size_t i = 0; i + 1 < s.size(); ++i) steps[i] = std::abs(s[i + 1] - s[i]);
    // Only the element at this index gets its sorted place, which is all the next line reads, so
    // both must compute the same index. For 1000 steps it is 990.
    std::nth_element(steps.begin(), steps.begin() + long(steps.size() * 0.99), steps.end());
    const float typical = steps[std::size_t(steps.size() * 0.99)];
    EXPECT_LT(std::abs(s.front() - s.back()), 3.0f * typical) << what << " channel " << c;

    const double level = Rms(s, 0, frames);
    EXPECT_GT(Rms(s, 0, edge), 0.25 * level) << what << ": the loop starts from silence";
    EXPECT_GT(Rms(s, frames - edge, edge), 0.25 * level) << what << ": the loop ends in silence";
  }
}

TEST(MusicLoop, RenderedLoopIsSeamless) {
  ExpectSeamless(Split(assetgen::RenderLoop(assetgen::LoadScore(ScorePath)), assetgen::MusicChannels), "rendered");
}

TEST(MusicLoop, EncodedFileKeepsTheRenderedLength) {
  const long rendered = long(assetgen::RenderLoop(assetgen::LoadScore(ScorePath)).size()) / assetgen::MusicChannels;
  long reported = 0;
  const Channels music = Decode(EntryOf(&musicSound).file.path, reported);
  ASSERT_FALSE(music.samples.empty());
  // Both the count in the file's information and the number of frames really decoded must match
  // the render.
  EXPECT_EQ(reported, rendered);
  EXPECT_EQ(music.frames(), rendered);
}

TEST(MusicLoop, DecodedFileIsSeamless) {
  long reported = 0;
  const Channels music = Decode(EntryOf(&musicSound).file.path, reported);
  ASSERT_FALSE(music.samples.empty());
  ExpectSeamless(music, "decoded");
}

}  // namespace
