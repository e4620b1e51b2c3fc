// The text font in the browser: glyphs from the atlas rendered at build time
// by the desktop's font code, so texts match the desktop's pixel for pixel.
#include <cstdio>
#include <optional>

#include "platform/file_bytes.h"
#include "platform/font.h"
#include "platform/glyph_atlas.h"

namespace platform {
namespace {

constexpr const char* AtlasPath = "data/glyphs.bin";
constexpr int DefaultSize = 16;

int fontSize = DefaultSize;
std::optional<GlyphAtlas> atlas;
bool lookedUp = false;

void Complain(const char* what) { std::fprintf(stderr, "murvello: %s; texts are not drawn\n", what); }

GlyphAtlas* Atlas() {
  if (!lookedUp) {
    lookedUp = true;
    const auto bytes = ReadFileBytes(AtlasPath);
    if (bytes) atlas = DecodeGlyphAtlas(*bytes);
    if (!atlas) Complain("the glyph atlas data/glyphs.bin is missing or damaged");
  }
  if (!atlas || atlas->size != fontSize) return nullptr;
  return &*atlas;
}

}  // namespace

const Glyph* FindGlyph(char32_t code) {
  const GlyphAtlas* open = Atlas();
  return open != nullptr ? FindAtlasGlyph(*open, code) : nullptr;
}

FontMetrics CurrentFontMetrics() {
  const GlyphAtlas* open = Atlas();
  return {open != nullptr ? open->ascent : 0};
}

void SetFontSize(int pixels) {
  fontSize = pixels;
  if (Atlas() == nullptr && atlas) {
    std::fprintf(stderr, "murvello: the glyph atlas holds size %d, not %d; texts are not drawn\n", atlas->size, pixels);
  }
}

// The atlas is read at its first use; there is nothing to overlap.
void BeginFontLookup() {}

void CloseFont() {
  atlas.reset();
  lookedUp = false;
}

}  // namespace platform
