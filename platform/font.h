// A glyph of the text font as a backend renders it (backend.h).
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

struct Glyph {
  int left = 0;  // from the pen to the bitmap's left edge
  int top = 0;   // from the baseline up to the bitmap's top edge
  int width = 0;
  int height = 0;
  int advance = 0;                     // pen movement
  std::vector<std::uint8_t> coverage;  // width × height, 0..255
};

struct FontMetrics {
  int ascent = 0;
};

}  // namespace platform
