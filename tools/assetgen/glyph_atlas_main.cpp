// murvello-glyph-atlas OUT SIZES CHARACTERS
//
// Renders, with the desktop game's own font code, every printable ASCII
// character and every character of CHARACTERS (UTF-8; the game's list in
// present/assets.cmake) at each of the comma-separated SIZES in pixels, and
// writes them as glyph atlases for the builds without a font library (the
// web page, Windows), whose text is then the desktop's pixel for pixel.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.h"
#include "platform/glyph_atlas.h"
#include "platform/path_text.h"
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

std::vector<int> Sizes(std::string_view list) {
  std::vector<int> sizes;
  for (std::size_t start = 0; start <= list.size();) {
    const std::size_t end = std::min(list.find(',', start), list.size());
    const int size = std::atoi(std::string(list.substr(start, end - start)).c_str());
    if (size <= 0) throw std::runtime_error("SIZES must be positive numbers of pixels, comma-separated");
    sizes.push_back(size);
    start = end + 1;
  }
  return sizes;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s OUT SIZES CHARACTERS\n", argv[0]);
    return 2;
  }
  try {
    SetGameSettings(MurvelloSettings);
    const std::set<char32_t> characters = CharactersToRender(argv[3]);
    std::vector<platform::GlyphAtlas> atlases;
    for (const int size : Sizes(argv[2])) {
      platform::GlyphAtlas& atlas = atlases.emplace_back();
      atlas.size = size;
      platform::SetFontSize(size);
      atlas.ascent = platform::CurrentFontMetrics().ascent;
      for (const char32_t c : characters) {
        const platform::Glyph* glyph = platform::FindGlyph(c);
        if (glyph == nullptr) throw std::runtime_error("no font to render the glyphs with");
        atlas.glyphs.emplace(c, *glyph);
      }
    }
    const auto bytes = platform::EncodeGlyphAtlases(atlases);
    std::ofstream out(platform::PathFromUtf8(argv[1]), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) throw std::runtime_error(std::string("cannot write ") + argv[1]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "murvello-glyph-atlas: %s\n", e.what());
    return 1;
  }
  return 0;
}
