/*
 * Loads the three figures with one shared palette and writes them as PNGs that mark transparency
 * by colour instead of alpha. The loaded sprites keep their alpha; keying works on a copy made
 * while writing.
 */
#include "tools/assetgen/sprites.h"

#include <stdexcept>

#include "present/asset_files.h"
#include "tools/assetgen/png_file.h"
#include "tools/assetgen/sprite_art.h"

namespace assetgen {
namespace {

Raster Keyed(const Raster& sprite) {
  Raster keyed = sprite;
  for (Rgba& p : keyed.pixels) {
    if (p.a == 0) p = KeyColour;
    else if (Rgba{p.r, p.g, p.b, 255} == KeyColour) throw std::runtime_error("a sprite uses the key colour");
  }
  return keyed;
}

}  // namespace

Sprites LoadSprites(const std::filesystem::path& sourceDir) {
  const std::filesystem::path dir = sourceDir / "sprites";
  const Palette palette = LoadPalette(dir / "palette.txt");
  return {LoadSprite(dir / "thief.txt", palette), LoadSprite(dir / "caught_thief.txt", palette),
          LoadSprite(dir / "officer.txt", palette)};
}

void WriteSprites(const Sprites& sprites, const std::filesystem::path& dataDir) {
  WritePng(dataDir / FileName(ThiefImageFile), Keyed(sprites.thief), PngChannels::Rgb);
  WritePng(dataDir / FileName(CaughtThiefImageFile), Keyed(sprites.caughtThief), PngChannels::Rgb);
  WritePng(dataDir / FileName(OfficerImageFile), Keyed(sprites.officer), PngChannels::Rgb);
}

}  // namespace assetgen
