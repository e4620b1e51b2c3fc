#include "platform/limiter.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// The gain climbs back to unity over about 50 ms after a peak has passed.
constexpr float ReleasePerFrame = 1.0F / 2205.0F;
// Far below one release step, far above the rounding a long run gathers.
constexpr double SumDrift = 1e-6;

}  // namespace

void Limiter::Reset() {
  delay_.fill(0.0F);
  needed_.fill(1.0F);
  released_.fill(1.0F);
  releasedSum_ = LookAheadFrames;
  release_ = 1.0F;
  at_ = 0;
  sinceOver_ = LookAheadFrames;
}

// Takes one input frame and gives back the frame LookAheadFrames - 1 earlier,
// scaled. Every released gain averaged into the output gain is at most the
// least gain needed by the frames then in the look-ahead, which include the
// frame going out: so its peak stays within the ceiling.
void Limiter::Step(float& left, float& right) {
  const float peak = std::max(std::abs(left), std::abs(right));
  const float needed = peak > LimiterCeiling ? LimiterCeiling / peak : 1.0F;
  sinceOver_ = needed < 1.0F ? 0 : std::min(sinceOver_ + 1, LookAheadFrames);
  delay_[2 * at_] = left;
  delay_[2 * at_ + 1] = right;
  needed_[at_] = needed;

  const float least = sinceOver_ < LookAheadFrames ? *std::min_element(needed_.begin(), needed_.end()) : 1.0F;
  release_ = std::min(least, release_ + ReleasePerFrame);
  releasedSum_ += release_ - released_[at_];
  released_[at_] = release_;
  // Exactly unity again once every released gain in the span is back at one.
  if (release_ == 1.0F && releasedSum_ > LookAheadFrames - SumDrift) releasedSum_ = LookAheadFrames;
  const auto gain = static_cast<float>(releasedSum_ / LookAheadFrames);

  at_ = (at_ + 1) % LookAheadFrames;
  left = std::clamp(delay_[2 * at_] * gain, -LimiterCeiling, LimiterCeiling);
  right = std::clamp(delay_[2 * at_ + 1] * gain, -LimiterCeiling, LimiterCeiling);
}

void Limiter::Process(std::span<float> stereo) {
  for (std::size_t i = 0; i + 1 < stereo.size(); i += 2) Step(stereo[i], stereo[i + 1]);
}

}  // namespace platform
