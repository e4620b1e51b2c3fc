// The glyphs of each text size the programs draw, rendered at build time by
// the same font code as the desktop text, for a platform without a font
// library. A file holds one atlas per size, one after another, each "MVG1",
// then little-endian 32-bit size, ascent and glyph count, then per glyph its
// code point, left, top, width, height, advance and width × height coverage bytes.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "platform/font.h"

namespace platform {

struct GlyphAtlas {
  int size = 0;
  int ascent = 0;
  std::map<char32_t, Glyph> glyphs;
};

// The atlas's glyph for `code`; a character it lacks takes the pen forward
// by half the size and draws nothing.
const Glyph* FindAtlasGlyph(const GlyphAtlas& atlas, char32_t code);

// The atlas of that text size, or none.
const GlyphAtlas* AtlasOfSize(const std::vector<GlyphAtlas>& atlases, int size);

std::vector<std::uint8_t> EncodeGlyphAtlases(std::span<const GlyphAtlas> atlases);

// Nothing for a damaged or truncated file, or one that holds no atlas.
std::optional<std::vector<GlyphAtlas>> DecodeGlyphAtlases(std::span<const std::uint8_t> bytes);

}  // namespace platform
