/*
 * Reads a palette and then sprites drawn with it, both through ForEachSourceLine, which reports
 * errors with their line. The palette is indexed directly by character code, so both loaders check
 * the character before using it as an index.
 */
#include "tools/assetgen/sprite_art.h"

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/path_text.h"
#include "tools/assetgen/text_source.h"

namespace assetgen {

Palette LoadPalette(const std::filesystem::path& path) {
  Palette palette;
  ForEachSourceLine(path, [&](const std::string& line, const SourcePlace& place) {
    std::istringstream in(line);
    char mark = 0;
    int r = -1;
    int g = -1;
    int b = -1;
    in >> mark >> r >> g >> b;
    const bool inRange = r >= 0 && r <= 255 && g >= 0 && g <= 255 && b >= 0 && b <= 255;
    // Where char is signed, the test for negative values rejects bytes above 127, which would
    // index outside the 128 entries. Text after the blue value is not read, which leaves room for
    // a name.
    if (!in || !inRange || mark < 0 || mark == TransparentMark) place.Fail("expected: CHAR R G B");
    if (palette[static_cast<std::size_t>(mark)]) place.Fail(std::string("colour given twice: ") + mark);
    palette[static_cast<std::size_t>(mark)] =
        Rgba{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b), 255};
  });
  return palette;
}

Raster LoadSprite(const std::filesystem::path& path, const Palette& palette) {
  // Rows are kept until the end because the height is known only then.
  std::vector<std::string> rows;
  ForEachSourceLine(path, [&](const std::string& line, const SourcePlace& place) {
    if (!rows.empty() && line.size() != rows.front().size()) place.Fail("row width differs from the first row");
    for (char mark : line) {
      if (mark != TransparentMark && (mark < 0 || !palette[static_cast<std::size_t>(mark)])) {
        place.Fail(std::string("colour not in the palette: ") + mark);
      }
    }
    rows.push_back(line);
  });
  if (rows.empty()) throw std::runtime_error(platform::Utf8FromPath(path) + ": no pixels");

  Raster sprite(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
  for (int y = 0; y < sprite.height; ++y) {
    for (int x = 0; x < sprite.width; ++x) {
      const char mark = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
      // The row check has already made sure that this entry holds a colour. Skipped pixels keep
      // the raster's default fill, which has alpha 0.
      if (mark != TransparentMark) sprite.at(x, y) = *palette[static_cast<std::size_t>(mark)];
    }
  }
  return sprite;
}

}  // namespace assetgen
