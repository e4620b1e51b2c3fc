/*
 * Blends, fills, scales and crops pictures, skipping pixels outside them. DrawScaled goes through
 * BlendOver, while FillRect and Crop replace pixels outright, alpha included.
 */
#include "tools/assetgen/raster.h"

#include <cmath>

namespace assetgen {

void BlendOver(Raster& target, int x, int y, Rgba colour, int coverage) {
  if (!target.contains(x, y) || coverage <= 0) return;
  Rgba& d = target.at(x, y);
  const double sa = colour.a / 255.0 * coverage / 255.0;
  const double da = d.a / 255.0;
  // Colours are stored unmultiplied, hence the division by outA in mix. An opaque colour at
  // coverage 51 has sa = 0.2; over an empty pixel the result keeps the full colour with alpha 51.
  const double outA = sa + da * (1.0 - sa);
  // Both alphas are zero here, and mix would divide by zero.
  if (outA <= 0.0) return;
  auto mix = [&](std::uint8_t s, std::uint8_t t) {
    return static_cast<std::uint8_t>(std::lround((s * sa + t * da * (1.0 - sa)) / outA));
  };
  d = {mix(colour.r, d.r), mix(colour.g, d.g), mix(colour.b, d.b),
       static_cast<std::uint8_t>(std::lround(outA * 255.0))};
}

void FillRect(Raster& target, int x, int y, int w, int h, Rgba colour) {
  for (int yy = y; yy < y + h; ++yy) {
    for (int xx = x; xx < x + w; ++xx) {
      if (target.contains(xx, yy)) target.at(xx, yy) = colour;
    }
  }
}

void DrawScaled(Raster& target, const Raster& source, int x, int y, int scale, bool mirror) {
  for (int sy = 0; sy < source.height; ++sy) {
    for (int sx = 0; sx < source.width; ++sx) {
      const Rgba& p = source.at(mirror ? source.width - 1 - sx : sx, sy);
      if (p.a == 0) continue;
      for (int dy = 0; dy < scale; ++dy) {
        for (int dx = 0; dx < scale; ++dx) BlendOver(target, x + sx * scale + dx, y + sy * scale + dy, p, 255);
      }
    }
  }
}

Raster Crop(const Raster& source, int x, int y, int w, int h) {
  // Parts of the rectangle outside the source keep the new raster's initial pixels.
  Raster out(w, h);
  for (int yy = 0; yy < h; ++yy) {
    for (int xx = 0; xx < w; ++xx) {
      if (source.contains(x + xx, y + yy)) out.at(xx, yy) = source.at(x + xx, y + yy);
    }
  }
  return out;
}

}  // namespace assetgen
