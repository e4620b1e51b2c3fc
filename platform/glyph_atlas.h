// The glyphs of one text size, rendered at build time by the same font code
// as the desktop text, for a platform without a font library: "MVG1", then
// little-endian 32-bit size, ascent and glyph count, then per glyph its code
// point, left, top, width, height, advance and width × height coverage bytes.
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

std::vector<std::uint8_t> EncodeGlyphAtlas(const GlyphAtlas& atlas);

// Nothing for a damaged or truncated atlas.
std::optional<GlyphAtlas> DecodeGlyphAtlas(std::span<const std::uint8_t> bytes);

}  // namespace platform
