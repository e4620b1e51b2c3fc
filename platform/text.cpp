// PrintText and its formatted form: glyphs from the cache, blended with the
// text colour at the glyph's coverage.
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <string_view>

#include "platform/backend.h"
#include "platform/canvas.h"
#include "platform/utf8.h"

namespace platform {
namespace {

constexpr int SmallestTextSize = 1;
constexpr int LargestTextSize = 256;
constexpr int FormattedTextBytes = 1024;

// The pen and baseline are screen positions; glyph.top counts upwards from the baseline and is
// therefore subtracted.
void DrawGlyph(const Glyph& glyph, long penX, long baseline, Color color, int opacity) {
  Frame& screen = BackPixels();
  const long left = penX + glyph.left;
  const long top = baseline - glyph.top;
  // The limits are in the glyph's own columns and rows. At left = -3 a glyph 10 wide draws columns
  // 3 to 9; at left = 635 it draws 0 to 4.
  const int x1 = static_cast<int>(std::clamp<long>(-left, 0, glyph.width));
  const int x2 = static_cast<int>(std::clamp<long>(ScreenWidth - left, 0, glyph.width));
  const int y1 = static_cast<int>(std::clamp<long>(-top, 0, glyph.height));
  const int y2 = static_cast<int>(std::clamp<long>(ScreenHeight - top, 0, glyph.height));
  for (int y = y1; y < y2; ++y) {
    const std::uint8_t* coverage = glyph.coverage.data() + static_cast<std::size_t>(y) * glyph.width;
    Color* row = screen.data() + (top + y) * ScreenWidth;
    for (int x = x1; x < x2; ++x) {
      // The product is rounded to nearest, so an opacity of 255 leaves the coverage unchanged.
      if (coverage[x] != 0) BlendColor(row[left + x], color, (coverage[x] * opacity + 127) / 255);
    }
  }
}

}  // namespace
}  // namespace platform

int SetTextSize(int size) {
  platform::SetFontSize(std::clamp(size, platform::SmallestTextSize, platform::LargestTextSize));
  return 0;
}

// Glyphs are always anti-aliased and never edged: the only style the game uses.
int SetTextType(int type) { return type == TextAntialiased ? 0 : -1; }

int PrintText(int x, int y, const char* text, Color color, Color /*edgeColor*/) {
  if (text == nullptr) return -1;
  // The caller's y is the top of the line, while glyphs are placed from the baseline.
  const long baseline = long{y} + platform::CurrentFontMetrics().ascent;
  const int opacity = platform::DrawOpacity();
  long pen = x;
  // TakeCodePoint removes at least one byte each time, so the loop ends on malformed text too.
  for (std::string_view rest(text); !rest.empty();) {
    const platform::Glyph* glyph = platform::FindGlyph(platform::TakeCodePoint(rest));
    // Without a glyph the rest of the text is dropped, yet the call still reports success.
    if (glyph == nullptr) return 0;
    platform::DrawGlyph(*glyph, pen, baseline, color, opacity);
    pen += glyph->advance;
  }
  return 0;
}

int PrintTextFormatted(int x, int y, Color color, const char* format, ...) {
  if (format == nullptr) return -1;
  char text[platform::FormattedTextBytes];
  va_list arguments;
  va_start(arguments, format);
  // Longer text is cut to 1023 bytes and still printed. A character split by the cut comes out as
  // replacement characters.
  const int written = std::vsnprintf(text, sizeof text, format, arguments);
  va_end(arguments);
  if (written < 0) return -1;
  return PrintText(x, y, text, color, 0);
}
