// The 640 × 480 back buffer every drawing call writes into, and the blend
// rule they share.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/platform.h"

namespace platform {

using Frame = std::array<Color, ScreenWidth * ScreenHeight>;

Frame& BackPixels();

// 255 under BlendNone, the clamped parameter under BlendAlpha.
int DrawOpacity();

// Back to black, as after StartLibrary.
void ResetCanvas();

constexpr int Channel(std::uint32_t pixel, int shift) { return static_cast<int>((pixel >> shift) & 0xFFU); }

constexpr Color Rgb(int r, int g, int b) {
  return (static_cast<Color>(r) << 16) | (static_cast<Color>(g) << 8) | static_cast<Color>(b);
}

// colour at `alpha` (0..255) over dst: (src·a + dst·(255 − a) + 127) / 255.
inline void BlendColor(Color& dst, Color color, int alpha) {
  if (alpha >= 255) {
    dst = color & 0xFFFFFFU;
    return;
  }
  if (alpha <= 0) return;
  const auto mix = [&](int shift) {
    return (Channel(color, shift) * alpha + Channel(dst, shift) * (255 - alpha) + 127) / 255;
  };
  dst = Rgb(mix(16), mix(8), mix(0));
}

// A premultiplied 0xAARRGGBB pixel over dst, faded by opacity (0..255).
inline void BlendPremultiplied(Color& dst, std::uint32_t source, int opacity) {
  const int alpha = Channel(source, 24);
  const int faded = (alpha * opacity + 127) / 255;
  if (faded <= 0) return;
  if (faded >= 255) {
    dst = source & 0xFFFFFFU;
    return;
  }
  const auto mix = [&](int shift) {
    const int value = (Channel(source, shift) * opacity + Channel(dst, shift) * (255 - faded) + 127) / 255;
    return std::min(value, 255);
  };
  dst = Rgb(mix(16), mix(8), mix(0));
}

}  // namespace platform
