// murvello-glyph-atlas OUT SIZE SOURCE...
//
// Renders, with the desktop game's own font code, every printable ASCII
// character and every other character found in the SOURCE files (the game's
// texts live in its sources) at SIZE pixels, and writes them as a glyph
// atlas for the web build, whose text is then the desktop's pixel for pixel.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>

#include "platform/file_bytes.h"
#include "platform/font.h"
#include "platform/glyph_atlas.h"
#include "platform/utf8.h"

namespace {

constexpr char32_t FirstPrintable = 0x20;
constexpr char32_t LastPrintable = 0x7E;

std::set<char32_t> CharactersIn(int count, char** paths) {
  std::set<char32_t> characters;
  for (char32_t c = FirstPrintable; c <= LastPrintable; ++c) characters.insert(c);
  for (int i = 0; i < count; ++i) {
    const auto bytes = platform::ReadFileBytes(paths[i]);
    if (!bytes) throw std::runtime_error(std::string("cannot read ") + paths[i]);
    for (std::string_view rest(reinterpret_cast<const char*>(bytes->data()), bytes->size()); !rest.empty();) {
      const char32_t c = platform::TakeCodePoint(rest);
      if (c > LastPrintable && c != platform::ReplacementCharacter) characters.insert(c);
    }
  }
  return characters;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s OUT SIZE SOURCE...\n", argv[0]);
    return 2;
  }
  try {
    platform::GlyphAtlas atlas;
    atlas.size = std::atoi(argv[2]);
    if (atlas.size <= 0) throw std::runtime_error("SIZE must be a positive number of pixels");
    platform::SetFontSize(atlas.size);
    atlas.ascent = platform::CurrentFontMetrics().ascent;
    for (const char32_t c : CharactersIn(argc - 3, argv + 3)) {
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
