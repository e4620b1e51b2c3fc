// Every character the game's texts use is in its list (present/assets.cmake),
// from which the web build's glyph atlas is rendered: a text changed without
// the list would leave blanks on the page.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>

#include "platform/utf8.h"

namespace {

constexpr char32_t LastAscii = 0x7F;

std::set<char32_t> NonAsciiIn(std::string_view text) {
  std::set<char32_t> characters;
  while (!text.empty()) {
    const char32_t c = platform::TakeCodePoint(text);
    if (c > LastAscii) characters.insert(c);
  }
  return characters;
}

std::string Contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(GameTextTest, EveryCharacterOfTheScreensTextsIsListed) {
  const std::set<char32_t> listed = NonAsciiIn(GAME_TEXT_CHARACTERS);
  int files = 0;
  for (const char* folder : {"shell", "present"}) {
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(SOURCE_DIR) / folder)) {
      if (entry.path().extension() != ".cpp") continue;
      ++files;
      // Comments may hold characters the screens never show; listing them
      // too costs a few glyphs, missing one costs a blank.
      for (const char32_t c : NonAsciiIn(Contents(entry.path()))) {
        if (c == platform::ReplacementCharacter) continue;
        EXPECT_TRUE(listed.contains(c)) << entry.path() << " uses U+" << std::hex << static_cast<unsigned>(c)
                                        << ", missing from GAME_TEXT_CHARACTERS in present/assets.cmake";
      }
    }
  }
  EXPECT_GT(files, 0) << "no sources found under " << SOURCE_DIR;
}

}  // namespace
