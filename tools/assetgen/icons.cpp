#include "tools/assetgen/icons.h"

#include <string>

#include "tools/assetgen/png_file.h"

namespace assetgen {
namespace {

// Cap and face of the officer: a 16 × 16 square, so that every icon size is
// a whole multiple of it.
constexpr int FaceLeft = 4;
constexpr int FaceTop = 0;
constexpr int FaceSize = 16;
// 192 and 512 for the page as an installed web app.
constexpr int IconSizes[] = {16, 32, 48, 64, 128, 192, 256, 512};
// Large enough for a task bar and Alt+Tab; small in the window's properties.
constexpr int WindowIconSize = 64;

Raster Icon(const Sprites& sprites, int size) {
  const Raster face = Crop(sprites.officer, FaceLeft, FaceTop, FaceSize, FaceSize);
  Raster icon(size, size);
  DrawScaled(icon, face, 0, 0, size / FaceSize);
  return icon;
}

}  // namespace

void WriteIcons(const Sprites& sprites, const std::filesystem::path& iconsDir) {
  for (int size : IconSizes) {
    const Raster icon = Icon(sprites, size);
    const std::string square = std::to_string(size) + "x" + std::to_string(size);
    const std::filesystem::path dir = iconsDir / "hicolor" / square / "apps";
    std::filesystem::create_directories(dir);
    WritePng(dir / "murvello.png", icon, PngChannels::Rgba);
  }
}

void WriteWindowIcon(const Sprites& sprites, const std::filesystem::path& dataDir) {
  WritePng(dataDir / "icon.png", Icon(sprites, WindowIconSize), PngChannels::Rgba);
}

}  // namespace assetgen
