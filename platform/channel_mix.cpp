/*
 * Turns a channel layout into a left and a right gain per channel. DefaultSpeakers supplies a
 * layout by channel count, and DownmixGains maps a layout, that one or another, through GainsOf
 * into a fixed array indexed by channel. Nothing here touches samples or keeps state: the tables
 * are constants, so the spans handed out stay valid for the whole run.
 */
#include "platform/channel_mix.h"

namespace platform {
namespace {

// About 1/√2: a centre sent to both sides keeps its power, as 0.5 + 0.5 = 1.
constexpr float MinusThreeDb = 0.70710678F;
constexpr float MinusSixDb = 0.5F;

// In each table the position is the channel's index in the file, so the order matters as much as
// the content.
constexpr Speaker One[] = {Speaker::Centre};
constexpr Speaker Two[] = {Speaker::Left, Speaker::Right};
constexpr Speaker Three[] = {Speaker::Left, Speaker::Right, Speaker::Centre};
constexpr Speaker Quad[] = {Speaker::Left, Speaker::Right, Speaker::SurroundLeft, Speaker::SurroundRight};
constexpr Speaker Five[] = {Speaker::Left, Speaker::Right, Speaker::Centre, Speaker::SurroundLeft,
                            Speaker::SurroundRight};
constexpr Speaker FivePointOne[] = {Speaker::Left, Speaker::Right,        Speaker::Centre,
                                    Speaker::Lfe,  Speaker::SurroundLeft, Speaker::SurroundRight};
constexpr Speaker SixPointOne[] = {Speaker::Left,           Speaker::Right,        Speaker::Centre,       Speaker::Lfe,
                                   Speaker::SurroundCentre, Speaker::SurroundLeft, Speaker::SurroundRight};
// The surround pair stands twice, for back and side: channels 4 and 6 both go left at 0.707.
constexpr Speaker SevenPointOne[] = {Speaker::Left,         Speaker::Right,        Speaker::Centre,
                                     Speaker::Lfe,          Speaker::SurroundLeft, Speaker::SurroundRight,
                                     Speaker::SurroundLeft, Speaker::SurroundRight};

StereoGains GainsOf(Speaker speaker) {
  switch (speaker) {
    case Speaker::Left: return {1.0F, 0.0F};
    case Speaker::Right: return {0.0F, 1.0F};
    case Speaker::Centre: return {MinusThreeDb, MinusThreeDb};
    case Speaker::Lfe: return {0.0F, 0.0F};
    case Speaker::SurroundLeft: return {MinusThreeDb, 0.0F};
    case Speaker::SurroundRight: return {0.0F, MinusThreeDb};
    case Speaker::SurroundCentre: return {MinusSixDb, MinusSixDb};
    case Speaker::Unknown: break;
  }
  // A channel of no known place is heard in the middle, like the centre.
  return {MinusThreeDb, MinusThreeDb};
}

}  // namespace

std::span<const Speaker> DefaultSpeakers(int channels) {
  switch (channels) {
    case 1: return One;
    case 2: return Two;
    case 3: return Three;
    case 4: return Quad;
    case 5: return Five;
    case 6: return FivePointOne;
    case 7: return SixPointOne;
    case 8: return SevenPointOne;
    // No layout for 0 or for more than 8 channels; DownmixGains turns the empty span into all-zero
    // gains.
    default: return {};
  }
}

std::array<StereoGains, MaxChannels> DownmixGains(std::span<const Speaker> speakers) {
  std::array<StereoGains, MaxChannels> gains{};
  // One channel bypasses GainsOf, which would play a lone Centre at 0.707 instead of full level.
  if (speakers.size() == 1) {
    gains[0] = {1.0F, 1.0F};
    return gains;
  }
  // Speakers beyond MaxChannels are ignored, and entries beyond the layout stay zero.
  for (std::size_t i = 0; i < speakers.size() && i < gains.size(); ++i) gains[i] = GainsOf(speakers[i]);
  return gains;
}

}  // namespace platform
