// The mixer as a sound device pulls it: the limiter, the fades of stops and
// restarts, and the pause.
#include <algorithm>
#include <cmath>

#include "platform/limiter.h"
#include "platform/mixer.h"
#include "tests/platform/fixtures.h"

namespace {

using platform::MixFrames;

constexpr double Pi = 3.14159265358979;
constexpr int Delay = platform::LookAheadFrames - 1;

// Interleaved stereo of a sine, `frames` long, at `level` of full scale.
std::vector<std::int16_t> Sine(int frames, double level, double hz = 440.0) {
  std::vector<std::int16_t> samples;
  for (int f = 0; f < frames; ++f) {
    const auto value = static_cast<std::int16_t>(std::lround(level * 32767 * std::sin(2 * Pi * hz * f / 44100)));
    samples.insert(samples.end(), {value, value});
  }
  return samples;
}

int Clip(std::vector<std::int16_t> samples, int voices = 3) {
  const int handle = platform::AddClip(voices);
  platform::SetClipSamples(handle, std::move(samples));
  return handle;
}

std::vector<float> Mix(int frames) {
  std::vector<float> out(static_cast<std::size_t>(frames) * 2);
  MixFrames(out);
  return out;
}

float Loudest(const std::vector<float>& stereo) {
  float loudest = 0;
  for (const float s : stereo) loudest = std::max(loudest, std::abs(s));
  return loudest;
}

float LargestStep(const std::vector<float>& stereo) {
  float largest = 0;
  for (std::size_t i = 2; i < stereo.size(); ++i) largest = std::max(largest, std::abs(stereo[i] - stereo[i - 2]));
  return largest;
}

class MixerTest : public HeadlessTest {};

TEST_F(MixerTest, LimiterKeepsManySoundsUnderFullScaleAndTheMusicAloneUntouched) {
  // The music alone, peaking at -1.3 dBFS, passes exactly, only delayed.
  const auto music = Sine(20000, 0.86, 110.0);
  platform::PlayClip(Clip(music), true);
  const auto alone = Mix(10000);
  for (int f = Delay; f < 10000; ++f) {
    ASSERT_FLOAT_EQ(alone[2 * f], music[2 * (f - Delay)] / 32768.0F) << f;
  }
  // Ten full-scale hits in one frame on top of it.
  std::vector<std::int16_t> hit(2 * 8000);
  for (std::size_t i = 0; i < hit.size(); ++i) hit[i] = (i / 100) % 2 == 0 ? 32767 : -32768;
  const int crash = Clip(hit, 10);
  for (int i = 0; i < 10; ++i) platform::PlayClip(crash, false);
  std::vector<std::int16_t> device(2 * 10000);
  MixFrames(device);
  const auto loudest =
      std::max_element(device.begin(), device.end(), [](auto a, auto b) { return std::abs(a) < std::abs(b); });
  EXPECT_LE(std::abs(*loudest), static_cast<int>(platform::LimiterCeiling * 32767) + 1);
  EXPECT_GT(std::abs(*loudest), 25000);  // limited, not silenced
}

// A steady half-scale signal with one peak at twice full scale: the gain
// glides down over the look-ahead before the peak goes out, so the peak
// leaves at the ceiling without being clipped and nothing before the
// look-ahead is touched.
TEST(LimiterTest, GainFallsBeforeAPeakArrives) {
  constexpr float Level = 0.5F;
  constexpr float Peak = 2.0F;
  constexpr int PeakFrame = 4 * platform::LookAheadFrames;
  std::vector<float> stereo(2 * (PeakFrame + 2 * platform::LookAheadFrames), Level);
  stereo[2 * PeakFrame] = stereo[2 * PeakFrame + 1] = Peak;
  platform::Limiter limiter;
  limiter.Process(stereo);
  auto out = [&](int frame) { return stereo[2 * static_cast<std::size_t>(frame)]; };

  const int peakOut = PeakFrame + Delay;
  EXPECT_FLOAT_EQ(out(PeakFrame - 1), Level) << "touched before the peak was in sight";
  for (int frame = PeakFrame; frame < peakOut; ++frame) {
    EXPECT_LT(out(frame), out(frame - 1)) << "the gain did not fall " << peakOut - frame << " frames before the peak";
  }
  EXPECT_NEAR(out(peakOut), platform::LimiterCeiling, 0.01F) << "the peak left clipped or too low";
  EXPECT_NEAR(out(peakOut - 1) / Level, platform::LimiterCeiling / Peak, 0.02F)
      << "the gain was not down by the time the peak went out";
}

TEST_F(MixerTest, StopsAndRestartsFadeInsteadOfJumping) {
  const auto tone = Sine(44100, 0.5);
  const float toneStep = static_cast<float>(0.5 * 2 * Pi * 440 / 44100);
  const int looped = Clip(tone);
  platform::PlayClip(looped, true);
  auto heard = Mix(1013);
  platform::StopClip(looped);
  const auto stopping = Mix(1000);
  heard.insert(heard.end(), stopping.begin(), stopping.end());
  EXPECT_LE(LargestStep(heard), 1.1F * toneStep);
  EXPECT_EQ(Loudest(Mix(100)), 0.0F);

  // One voice, restarted in the middle of the tone.
  const int single = Clip(tone, 1);
  platform::PlayClip(single, false);
  heard = Mix(1013);
  platform::PlayClip(single, false);
  const auto restarted = Mix(1000);
  heard.insert(heard.end(), restarted.begin(), restarted.end());
  // The new instance and the fading old one overlap: two tones' steps at most.
  EXPECT_LE(LargestStep(heard), 2.2F * toneStep);
  EXPECT_GT(Loudest(restarted), 0.45F);
}

TEST_F(MixerTest, PauseFadesOutHoldsThePlaceAndResumesFromIt) {
  const auto tone = Sine(44100, 0.5, 441.0);
  const int sound = Clip(tone);
  platform::PlayClip(sound, false);
  const auto reference = Mix(5000);
  platform::ReleaseClips();

  const int again = Clip(tone);
  platform::PlayClip(again, false);
  const auto before = Mix(1000);
  EXPECT_EQ(before, std::vector<float>(reference.begin(), reference.begin() + 2000));
  platform::PauseMix(true);
  const auto paused = Mix(2000);
  // Audible only while it fades, over RampFrames, then silent.
  const auto fading = std::vector<float>(paused.begin(), paused.begin() + 2 * (Delay + platform::RampFrames));
  EXPECT_LE(LargestStep(fading), 1.1F * static_cast<float>(0.5 * 2 * Pi * 441 / 44100));
  EXPECT_EQ(Loudest(std::vector<float>(paused.begin() + 2 * (Delay + platform::RampFrames), paused.end())), 0.0F);
  platform::PauseMix(false);
  const auto resumed = Mix(2000);
  // Once faded back in, it goes on where the fade-out left it.
  const int held = 1000 + platform::RampFrames;
  for (int f = Delay + platform::RampFrames; f + held < 5000 && f < 2000; ++f) {
    ASSERT_FLOAT_EQ(resumed[2 * f], reference[2 * (f + held)]) << f;
  }
}

// The game's pause and the window's stand apart: the window coming back
// leaves a paused game silent, and the game going on leaves an inactive
// window silent.
TEST_F(MixerTest, GamePauseAndWindowPauseHoldTheMixEachOnItsOwn) {
  platform::PlayClip(Clip(Sine(44100, 0.5, 441.0)), false);
  Mix(1000);
  const auto silentAfterFade = [] {
    const auto mixed = Mix(2000);
    return Loudest(std::vector<float>(mixed.begin() + 2 * (Delay + platform::RampFrames), mixed.end())) == 0.0F;
  };
  platform::PauseMixByGame(true);
  platform::PauseMix(true);
  EXPECT_TRUE(silentAfterFade());
  platform::PauseMix(false);
  EXPECT_TRUE(silentAfterFade()) << "the game is still paused";
  platform::PauseMix(true);
  platform::PauseMixByGame(false);
  EXPECT_TRUE(silentAfterFade()) << "the window is still inactive";
  platform::PauseMix(false);
  EXPECT_GT(Loudest(Mix(2000)), 0.1F);
}

}  // namespace
