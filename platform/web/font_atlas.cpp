// The text font in the browser: glyphs from the atlas rendered at build time
// by the desktop's font code, so texts match the desktop's pixel for pixel.
#include <cstdio>
#include <optional>

#include "platform/backend.h"
#include "platform/file_bytes.h"
#include "platform/glyph_atlas.h"
#include "platform/say.h"
#include "platform/settings.h"

namespace platform {
namespace {

constexpr int DefaultSize = 16;

int fontSize = DefaultSize;
std::optional<GlyphAtlas> atlas;
bool lookedUp = false;
// Characters the atlas lacks take the pen forward and draw nothing.
Glyph blank;

GlyphAtlas* Atlas() {
  if (!lookedUp) {
    lookedUp = true;
    const char* path = settings.glyphAtlasPath.c_str();
    const auto bytes = ReadFileBytes(path);
    if (bytes) atlas = DecodeGlyphAtlas(*bytes);
    if (!atlas) Say("the glyph atlas %s is missing or damaged; texts are not drawn", path);
  }
  if (!atlas || atlas->size != fontSize) return nullptr;
  return &*atlas;
}

}  // namespace

const Glyph* FindGlyph(char32_t code) {
  const GlyphAtlas* open = Atlas();
  if (open == nullptr) return nullptr;
  const auto found = open->glyphs.find(code);
  if (found != open->glyphs.end()) return &found->second;
  blank.advance = open->size / 2;
  return &blank;
}

FontMetrics CurrentFontMetrics() {
  const GlyphAtlas* open = Atlas();
  return {open != nullptr ? open->ascent : 0};
}

void SetFontSize(int pixels) {
  fontSize = pixels;
  if (Atlas() == nullptr && atlas) {
    Say("the glyph atlas holds size %d, not %d; texts are not drawn", atlas->size, pixels);
  }
}

// The atlas is read at its first use; there is nothing to overlap.
void BeginFontLookup() {}

void CloseFont() {
  atlas.reset();
  lookedUp = false;
}

}  // namespace platform
