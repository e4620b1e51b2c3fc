// The one text font: found through fontconfig, rendered by FreeType,
// each glyph once.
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

// The glyph at the size set by SetFontSize, or nullptr when there is no
// usable font (said once on stderr).
const Glyph* FindGlyph(char32_t code);
// Ascent at the current size; 0 without a font.
FontMetrics CurrentFontMetrics();

// Starts looking the font up on a thread of its own: fontconfig's first
// initialisation then overlaps the window's. The first use waits for it.
void BeginFontLookup();
// Also looks the font up, saying on stderr when there is none.
void SetFontSize(int pixels);
// Drops the font; the next text looks it up again.
void CloseFont();

}  // namespace platform
