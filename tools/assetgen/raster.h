// An RGBA picture in memory, with the few operations the pictures are made of.
#pragma once

#include <cstdint>
#include <vector>

namespace assetgen {

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  friend bool operator==(const Rgba&, const Rgba&) = default;
};

struct Raster {
  int width = 0;
  int height = 0;
  std::vector<Rgba> pixels;  // row by row

  Raster() = default;
  Raster(int w, int h, Rgba fill = {}) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, fill) {}

  Rgba& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  const Rgba& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
};

// Straight-alpha "over": colour with its alpha scaled by coverage 0..255.
void BlendOver(Raster& target, int x, int y, Rgba colour, int coverage);

void FillRect(Raster& target, int x, int y, int w, int h, Rgba colour);

// Draws source scaled by an integer factor without smoothing, top-left at
// (x, y); pixels with alpha 0 are left out. mirror flips it left to right.
void DrawScaled(Raster& target, const Raster& source, int x, int y, int scale, bool mirror = false);

// The part of source from (x, y), w × h; outside source it is transparent.
Raster Crop(const Raster& source, int x, int y, int w, int h);

}  // namespace assetgen
