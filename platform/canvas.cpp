// Clearing, boxes and the blend mode.
#include "platform/canvas.h"

#include <algorithm>

#include "platform/settings.h"

namespace platform {
namespace {

Frame backPixels{};

// Works on the given coordinates unchecked, so callers clip first: 0 <= x1 < x2 <= ScreenWidth,
// and y a row of the buffer.
void FillSpan(int x1, int x2, int y, Color color, int alpha) {
  Color* row = backPixels.data() + y * ScreenWidth;
  if (alpha >= 255) {
    std::fill(row + x1, row + x2, color & 0xFFFFFFU);
    return;
  }
  for (int x = x1; x < x2; ++x) BlendColor(row[x], color, alpha);
}

// Cuts the box to the buffer, x2 and y2 exclusive: x from -5 to 3 becomes 0 to 3, while 700 to 720
// becomes 700 to 640 and draws nothing.
void FillClipped(int x1, int y1, int x2, int y2, Color color, int alpha) {
  x1 = std::max(x1, 0);
  y1 = std::max(y1, 0);
  x2 = std::min(x2, ScreenWidth);
  y2 = std::min(y2, ScreenHeight);
  if (x2 <= x1 || y2 <= y1) return;
  // Blending depends on what each pixel already holds, so the row copy below serves opaque fills
  // alone.
  if (alpha < 255) {
    for (int y = y1; y < y2; ++y) FillSpan(x1, x2, y, color, alpha);
    return;
  }
  // The first row filled, the others copied from it: a copy runs several
  // times faster than a fill of 32-bit pixels.
  FillSpan(x1, x2, y1, color, alpha);
  const Color* first = backPixels.data() + y1 * ScreenWidth + x1;
  for (int y = y1 + 1; y < y2; ++y) std::copy(first, first + (x2 - x1), backPixels.data() + y * ScreenWidth + x1);
}

}  // namespace

Frame& BackPixels() { return backPixels; }

// The parameter counts under BlendAlpha alone, so a 0 stored along with BlendNone still draws
// opaque.
int DrawOpacity() { return settings.blendMode == BlendAlpha ? settings.blendParam : 255; }

void ResetCanvas() { backPixels.fill(0); }

}  // namespace platform

using platform::FillClipped;

int ClearTarget() {
  platform::BackPixels().fill(0);
  return 0;
}

Color PackColor(int r, int g, int b) {
  const auto clamp = [](int v) { return std::clamp(v, 0, 255); };
  return platform::Rgb(clamp(r), clamp(g), clamp(b));
}

// An unknown mode returns -1 and leaves both settings as they were.
int SetBlendMode(int mode, int param) {
  if (mode != BlendNone && mode != BlendAlpha) return -1;
  platform::settings.blendMode = mode;
  platform::settings.blendParam = std::clamp(param, 0, 255);
  return 0;
}

int FillBox(int x1, int y1, int x2, int y2, Color color, int filled) {
  if (x2 <= x1 || y2 <= y1) return 0;
  const int alpha = platform::DrawOpacity();
  if (filled != 0) {
    FillClipped(x1, y1, x2, y2, color, alpha);
    return 0;
  }
  // Outline: top and bottom rows, then the sides between them.
  FillClipped(x1, y1, x2, y1 + 1, color, alpha);
  // A box one row high has its single row drawn already; drawing it again would blend it twice.
  if (y2 - 1 > y1) FillClipped(x1, y2 - 1, x2, y2, color, alpha);
  // The sides leave out the corner rows for the same reason. With y1 = 5 and y2 = 6 they would run
  // from 6 to 5, which FillClipped drops.
  FillClipped(x1, y1 + 1, x1 + 1, y2 - 1, color, alpha);
  if (x2 - 1 > x1) FillClipped(x2 - 1, y1 + 1, x2, y2 - 1, color, alpha);
  return 0;
}
