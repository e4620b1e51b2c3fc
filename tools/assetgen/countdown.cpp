#include "tools/assetgen/countdown.h"

#include "present/asset_files.h"
#include "tools/assetgen/png_file.h"

namespace assetgen {
namespace {

// Figures about 230 px tall: large at scale 1, still legible while they
// shrink over the field.
constexpr TextStyle FigureStyle{300, 5.0, 11.0};
constexpr int ShadowOffset = 6;
constexpr Rgba Shadow{0, 0, 0, 110};
constexpr Rgba Outline{34, 20, 12, 255};

constexpr TextPaint NumberPaint{Outline, {255, 240, 130, 255}, {255, 150, 30, 255}};
constexpr TextPaint GoPaint{Outline, {170, 255, 140, 255}, {30, 180, 60, 255}};

struct Figure {
  const AssetFile& file;
  const char* text;
  const TextPaint& paint;
};

constexpr Figure Figures[] = {
    {ScreenImageFiles[0], "3", NumberPaint},
    {ScreenImageFiles[1], "2", NumberPaint},
    {ScreenImageFiles[2], "1", NumberPaint},
    {ScreenImageFiles[3], "GO", GoPaint},
};

}  // namespace

void WriteCountdown(const Font& font, const std::filesystem::path& dataDir) {
  for (const Figure& figure : Figures) {
    const TextMask mask = font.Render(figure.text, FigureStyle);
    // Transparent pixels carry the outline colour so that linear filtering
    // while the figure shrinks blends towards it, not towards black.
    // The margin on every side keeps the figure itself centred on the picture.
    Raster picture(mask.width + 2 * ShadowOffset, mask.height + 2 * ShadowOffset,
                   {Outline.r, Outline.g, Outline.b, 0});
    StampShadow(picture, mask, 2 * ShadowOffset, 2 * ShadowOffset, Shadow);
    StampText(picture, mask, ShadowOffset, ShadowOffset, figure.paint);
    WritePng(dataDir / FileName(figure.file), picture, PngChannels::Rgba);
  }
}

}  // namespace assetgen
