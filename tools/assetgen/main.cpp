// murvello-assetgen SOURCE_DIR DATA_DIR ICONS_DIR
//
// Makes every picture and sound of the game from the text sources in
// SOURCE_DIR (sprites/, music/) and the synthesis described in this program,
// writes them into DATA_DIR (with the window's icon) and the desktop icons
// into ICONS_DIR. The output
// is the same, byte for byte, on every run.
#include <cstdio>
#include <exception>
#include <filesystem>

#include "platform/path_text.h"
#include "tools/assetgen/countdown.h"
#include "tools/assetgen/crashes.h"
#include "tools/assetgen/cues.h"
#include "tools/assetgen/font.h"
#include "tools/assetgen/icons.h"
#include "tools/assetgen/music.h"
#include "tools/assetgen/sprites.h"
#include "tools/assetgen/title.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s SOURCE_DIR DATA_DIR ICONS_DIR\n", argv[0]);
    return 2;
  }
  const std::filesystem::path sourceDir = platform::PathFromUtf8(argv[1]);
  const std::filesystem::path dataDir = platform::PathFromUtf8(argv[2]);
  const std::filesystem::path iconsDir = platform::PathFromUtf8(argv[3]);
  try {
    std::filesystem::create_directories(dataDir);
    const assetgen::Sprites sprites = assetgen::LoadSprites(sourceDir);
    const assetgen::Font font;
    assetgen::WriteSprites(sprites, dataDir);
    assetgen::WriteCountdown(font, dataDir);
    assetgen::WriteTitle(font, sprites, dataDir);
    assetgen::WriteIcons(sprites, iconsDir);
    assetgen::WriteWindowIcon(sprites, dataDir);
    assetgen::WriteCues(dataDir);
    assetgen::WriteCrashes(dataDir);
    assetgen::WriteMusic(sourceDir, dataDir);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "murvello-assetgen: %s\n", e.what());
    return 1;
  }
  return 0;
}
