// Where the 640 × 480 picture sits in a window or on a screen of any size.
#pragma once

namespace platform {

struct PictureArea {
  int x;
  int y;
  int width;
  int height;
};

// Centred at the largest whole multiple of 640 × 480 that fits, so every
// pixel becomes a crisp square block; in an area smaller than 640 × 480,
// scaled down to fit with square pixels.
PictureArea Letterbox(int width, int height);

}  // namespace platform
