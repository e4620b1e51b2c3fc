// DrawImage and DrawImageRotated: upright sprites are copied pixel for
// pixel; scaled or turned ones are sampled by mapping each screen pixel back
// into the image.
#include <algorithm>
#include <cmath>
#include <span>

#include "platform/canvas.h"
#include "platform/settings.h"
#include "platform/sprites.h"

namespace platform {
namespace {

struct Source {
  const std::uint32_t* pixels;
  int width;
  int height;
};

Source PickPixels(Sprite& sprite, int transparent) {
  const std::span<const std::uint32_t> pixels = transparent != 0 ? KeyedPixels(sprite) : sprite.opaque;
  return {pixels.data(), sprite.width, sprite.height};
}

// left and top are 64-bit so that no caller's coordinate can overflow here.
void CopyUpright(const Source& source, std::int64_t left, std::int64_t top, bool mirror) {
  const int opacity = DrawOpacity();
  const auto clampTo = [](std::int64_t value, int limit) {
    return static_cast<int>(std::clamp<std::int64_t>(value, 0, limit));
  };
  // Clipping happens once, before the loops, so no pixel needs its own bounds test. A 32-wide
  // sprite at left -10 gives x1 = 0 and x2 = 22, and the first column read is 10. One wholly off
  // the screen gets equal limits and draws nothing.
  const int x1 = clampTo(left, ScreenWidth);
  const int x2 = clampTo(left + source.width, ScreenWidth);
  const int y1 = clampTo(top, ScreenHeight);
  const int y2 = clampTo(top + source.height, ScreenHeight);
  Frame& screen = BackPixels();
  for (int y = y1; y < y2; ++y) {
    const std::uint32_t* row = source.pixels + static_cast<std::size_t>(y - top) * source.width;
    Color* out = screen.data() + y * ScreenWidth;
    for (int x = x1; x < x2; ++x) {
      const auto u = static_cast<int>(x - left);
      // Mirroring changes only which column is read: with width 32, u = 0 reads column 31. The box
      // on the screen and its clipping stay the same.
      BlendPremultiplied(out[x], row[mirror ? source.width - 1 - u : u], opacity);
    }
  }
}

std::uint32_t PixelOrClear(const Source& source, int u, int v) {
  if (u < 0 || v < 0 || u >= source.width || v >= source.height) return 0;
  return source.pixels[static_cast<std::size_t>(v) * source.width + u];
}

std::uint32_t SampleNearest(const Source& source, double u, double v) {
  // A plain cast rounds towards zero, so u = -0.5 would land on column 0 and widen the edge. floor
  // gives -1, which PixelOrClear treats as clear.
  return PixelOrClear(source, static_cast<int>(std::floor(u)), static_cast<int>(std::floor(v)));
}

// Premultiplied pixels outside the image count as clear, so edges fade out.
std::uint32_t SampleBilinear(const Source& source, double u, double v) {
  constexpr int One = 256;
  // Pixel centres lie at half coordinates, hence the shift. At u = 2.5, the centre of column 2, u0
  // is 2 and wu is 0, so that column counts alone; at u = 3.0, wu is 128 and columns 2 and 3 count
  // half each.
  const double fu = u - 0.5;
  const double fv = v - 0.5;
  const int u0 = static_cast<int>(std::floor(fu));
  const int v0 = static_cast<int>(std::floor(fv));
  const int wu = static_cast<int>((fu - u0) * One);
  const int wv = static_cast<int>((fv - v0) * One);
  const std::uint32_t p00 = PixelOrClear(source, u0, v0);
  const std::uint32_t p10 = PixelOrClear(source, u0 + 1, v0);
  const std::uint32_t p01 = PixelOrClear(source, u0, v0 + 1);
  const std::uint32_t p11 = PixelOrClear(source, u0 + 1, v0 + 1);
  // Most of a turned sprite's box lies over its clear pixels.
  if ((p00 | p10 | p01 | p11) == 0) return 0;
  std::uint32_t result = 0;
  for (const int shift : {24, 16, 8, 0}) {
    const int top = Channel(p00, shift) * (One - wu) + Channel(p10, shift) * wu;
    const int bottom = Channel(p01, shift) * (One - wu) + Channel(p11, shift) * wu;
    // Both passes multiply by weights that sum to 256, so the total is scaled by 65536; adding
    // half of that rounds to nearest. Four corners of 255 give 255 again, so a channel cannot
    // spill into its neighbour.
    const int value = (top * (One - wv) + bottom * wv + One * One / 2) / (One * One);
    result |= static_cast<std::uint32_t>(value) << shift;
  }
  return result;
}

// Centre (cx, cy) in continuous screen coordinates; every screen pixel centre
// is turned back by the angle and divided by the scale.
void DrawTransformed(const Source& source, double cx, double cy, double scale, double angle, bool mirror) {
  // The image's rightward axis points along (c, s) on the screen. As y grows downwards, a positive
  // angle turns the sprite clockwise.
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  const double halfW = source.width * scale / 2;
  const double halfH = source.height * scale / 2;
  // Half the size of the upright box around the turned image, plus one pixel of margin. A 100 by
  // 50 image turned a quarter reaches about 25 + 1 sideways and 50 + 1 up and down.
  const double reachX = std::abs(halfW * c) + std::abs(halfH * s) + 1;
  const double reachY = std::abs(halfW * s) + std::abs(halfH * c) + 1;
  // The value is clamped while still a double, because converting one beyond int's range is
  // undefined and a large scale can produce it.
  const auto clampTo = [](double value, int limit) {
    return static_cast<int>(std::clamp(value, 0.0, static_cast<double>(limit)));
  };
  const int x1 = clampTo(std::floor(cx - reachX), ScreenWidth);
  const int x2 = clampTo(std::ceil(cx + reachX), ScreenWidth);
  const int y1 = clampTo(std::floor(cy - reachY), ScreenHeight);
  const int y2 = clampTo(std::ceil(cy + reachY), ScreenHeight);

  const int opacity = DrawOpacity();
  const bool bilinear = settings.imageFilter == FilterBilinear;
  const bool unscaled = scale == 1.0;
  Frame& screen = BackPixels();
  for (int y = y1; y < y2; ++y) {
    const double dy = y + 0.5 - cy;
    for (int x = x1; x < x2; ++x) {
      const double dx = x + 0.5 - cx;
      // Dividing by 1 changes nothing, and sprites are turned at scale 1.
      const double along = unscaled ? dx * c + dy * s : (dx * c + dy * s) / scale;
      const double across = unscaled ? -dx * s + dy * c : (-dx * s + dy * c) / scale;
      // The flip is made along the image's own axis, after the turn is undone, so a mirrored
      // sprite still turns the same way as a plain one.
      const double u = source.width / 2.0 + (mirror ? -along : along);
      const double v = source.height / 2.0 + across;
      // Written as a negation so that a NaN, which fails every comparison, is skipped too. The
      // margin of one pixel keeps the bilinear edge: u = -0.3 still takes column 0 at weight 51 of
      // 256.
      if (!(u > -1 && v > -1 && u < source.width + 1 && v < source.height + 1)) continue;
      const std::uint32_t pixel = bilinear ? SampleBilinear(source, u, v) : SampleNearest(source, u, v);
      BlendPremultiplied(screen[static_cast<std::size_t>(y) * ScreenWidth + x], pixel, opacity);
    }
  }
}

}  // namespace
}  // namespace platform

int SetImageFilter(int mode) {
  // An unknown mode leaves the current filter in place. The filter matters only to
  // DrawTransformed; upright copies never sample.
  if (mode != FilterNearest && mode != FilterBilinear) return -1;
  platform::settings.imageFilter = mode;
  return 0;
}

int DrawImage(int x, int y, int handle, int transparent) {
  platform::Sprite* sprite = platform::FindSprite(handle);
  if (sprite == nullptr) return -1;
  platform::CopyUpright(platform::PickPixels(*sprite, transparent), x, y, false);
  return 0;
}

int DrawImageRotated(int x, int y, double scale, double angle, int handle, int transparent, int mirror) {
  platform::Sprite* sprite = platform::FindSprite(handle);
  if (sprite == nullptr) return -1;
  if (!std::isfinite(scale) || !std::isfinite(angle) || scale <= 0) return -1;
  const platform::Source source = platform::PickPixels(*sprite, transparent);
  const std::int64_t left = std::int64_t{x} - sprite->width / 2;
  const std::int64_t top = std::int64_t{y} - sprite->height / 2;
  if (scale == 1.0 && angle == 0.0) {
    platform::CopyUpright(source, left, top, mirror != 0);
    return 0;
  }
  platform::DrawTransformed(source, static_cast<double>(left) + sprite->width / 2.0,
                            static_cast<double>(top) + sprite->height / 2.0, scale, angle, mirror != 0);
  return 0;
}
