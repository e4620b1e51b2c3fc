// Sounds with more than two channels, folded down to the mixer's stereo.
#pragma once

#include <array>
#include <span>

namespace platform {

enum class Speaker { Left, Right, Centre, Lfe, SurroundLeft, SurroundRight, SurroundCentre, Unknown };

struct StereoGains {
  float left = 0.0F;
  float right = 0.0F;
};

constexpr int MaxChannels = 8;

// The speakers of a file that names none, in the usual WAVE order: 1 = C,
// 2 = L R, 3 = L R C,
// 4 = L R SL SR, 5 = L R C SL SR, 6 = 5.1 (L R C LFE SL SR), 7 = 6.1
// (L R C LFE SC SL SR), 8 = 7.1 (L R C LFE BL BR SL SR).
std::span<const Speaker> DefaultSpeakers(int channels);

// What each speaker gives the left and the right output: one channel is
// heard on both sides at full level, two are kept as they are; beyond two
// the usual fold-down (ITU-R BS.775): the centre at -3 dB into both sides,
// each surround at -3 dB into its own side, a rear centre at -6 dB into
// both, the LFE dropped. Nothing is scaled down to make room: the loudest
// moments of a full 5.1 mix may clip, as with any fold-down without a limiter.
std::array<StereoGains, MaxChannels> DownmixGains(std::span<const Speaker> speakers);

}  // namespace platform
