// A look-ahead peak limiter for the mixed stereo signal.
//
// Look-ahead rather than a soft knee: below the ceiling the signal passes
// untouched (the music alone keeps its exact loudness and shape), and above
// it the gain is already down when a peak arrives, so no sample ever exceeds
// the ceiling and nothing is bent into distortion. It costs LookAheadFrames
// of delay (1.5 ms).
#pragma once

#include <array>
#include <span>

namespace platform {

// -1 dBFS: the output never reaches full scale.
constexpr float LimiterCeiling = 0.891F;
constexpr int LookAheadFrames = 64;

class Limiter {
 public:
  Limiter() { Reset(); }
  // Limits interleaved stereo frames in place, LookAheadFrames later.
  void Process(std::span<float> stereo);
  void Reset();

 private:
  void Step(float& left, float& right);

  // The last LookAheadFrames input frames, and the gain each one needs.
  std::array<float, 2 * LookAheadFrames> delay_{};
  std::array<float, LookAheadFrames> needed_{};
  // The released gain of the last LookAheadFrames frames, averaged so the
  // gain glides down over the look-ahead instead of stepping.
  std::array<float, LookAheadFrames> released_{};
  double releasedSum_ = 0.0;
  float release_ = 1.0F;
  int at_ = 0;
  int sinceOver_ = 0;  // frames since one needed less than unity gain
};

}  // namespace platform
