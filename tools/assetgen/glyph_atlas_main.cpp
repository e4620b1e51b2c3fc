// murvello-glyph-atlas OUT SIZE CHARACTERS
//
// Renders, with the desktop game's own font code, every printable ASCII
// character and every character of CHARACTERS (UTF-8; the game's list in
// present/assets.cmake) at SIZE pixels, and writes them as a glyph atlas for
// the web build, whose text is then the desktop's pixel for pixel.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <string_view>

#include "platform/backend.h"
#include "platform/glyph_atlas.h"
#include "platform/utf8.h"
#include "shell/game_settings.h"

namespace {

constexpr char32_t FirstPrintable = 0x20;
constexpr char32_t LastPrintable = 0x7E;

std::set<char32_t> CharactersToRender(std::string_view text) {
  std::set<char32_t> characters;
  for (char32_t c = FirstPrintable; c <= LastPrintable; ++c) characters.insert(c);
  while (!text.empty()) {
    const char32_t c = platform::TakeCodePoint(text);
    if (c == platform::ReplacementCharacter) throw std::runtime_error("CHARACTERS is not UTF-8");
    characters.insert(c);
  }
  return characters;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s OUT SIZE CHARACTERS\n", argv[0]);
    return 2;
  }
  try {
    platform::GlyphAtlas atlas;
    atlas.size = std::atoi(argv[2]);
    if (atlas.size <= 0) throw std::runtime_error("SIZE must be a positive number of pixels");
    SetGameSettings(MurvelloSettings);
    platform::SetFontSize(atlas.size);
    atlas.ascent = platform::CurrentFontMetrics().ascent;
    for (const char32_t c : CharactersToRender(argv[3])) {
      const platform::Glyph* glyph = platform::FindGlyph(c);
      if (glyph == nullptr) throw std::runtime_error("no font to render the glyphs with");
      atlas.glyphs.emplace(c, *glyph);
    }
    const auto bytes = platform::EncodeGlyphAtlas(atlas);
    std::ofstream out(argv[1], std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) throw std::runtime_error(std::string("cannot write ") + argv[1]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "murvello-glyph-atlas: %s\n", e.what());
    return 1;
  }
  return 0;
}
