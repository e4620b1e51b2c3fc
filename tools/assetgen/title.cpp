/*
 * Paints the title picture from back to front: the field, then the figures in table order, then
 * the captions centred over them. For each figure the streaks and shadow go down before the
 * sprite, which covers them where they overlap. The layout lives in the tables, in pixels of the
 * finished picture.
 */
#include "tools/assetgen/title.h"

#include "present/asset_files.h"
#include "tools/assetgen/png_file.h"

namespace assetgen {
namespace {

constexpr int Width = 640;
constexpr int Height = 480;
constexpr Rgba Field{64, 64, 64, 255};
constexpr Rgba Streak{92, 92, 92, 255};
constexpr Rgba Shadow{0, 0, 0, 120};
constexpr int SpriteScale = 3;

constexpr Rgba Ink{24, 16, 30, 255};
constexpr Rgba White{255, 255, 255, 255};
constexpr TextPaint NamePaint{Ink, {255, 244, 150, 255}, {255, 160, 40, 255}};
constexpr TextPaint SubtitlePaint{Ink, White, {210, 220, 255, 255}};
constexpr TextPaint HintPaint{Ink, White, White};

// paint is a reference, so it must name an object that outlives the table, such as the constants
// above.
struct Caption {
  const char* text;
  TextStyle style;
  const TextPaint& paint;
  int top;
};

constexpr Caption Captions[] = {
    {"Murvello", {96, 2.0, 6.0}, NamePaint, 18},
    {"警察と泥棒", {48, 1.0, 4.0}, SubtitlePaint, 128},
    {"Enterキーでスタート", {32, 0.5, 3.0}, HintPaint, 420},
};

enum class Who { Thief, Officer, Caught };

// Thieves run to the right with their loot behind them, officers on their heels.
struct Figure {
  // x and y give the top-left corner of the scaled sprite. Figures later in the table cover
  // earlier ones.
  Who who;
  int x;
  int y;
};

constexpr Figure Scene[] = {
    {Who::Caught, 24, 336},  {Who::Officer, 130, 250}, {Who::Officer, 250, 282},
    {Who::Thief, 372, 236},  {Who::Officer, 440, 300}, {Who::Thief, 540, 268},
};

// Speed lines behind a running figure, at the height of its body.
void DrawStreaks(Raster& title, int x, int y, int spriteHeight) {
  for (int line = 0; line < 3; ++line) {
    // Lengths are 36, 26 and 16, with the right ends aligned 6 pixels before the figure. For a
    // 16-pixel sprite, 48 when scaled, the lines sit 18, 24 and 30 pixels down; multiplying before
    // dividing by 8 keeps the rounding small.
    const int length = 36 - 10 * line;
    FillRect(title, x - length - 6, y + spriteHeight * SpriteScale * (3 + line) / 8, length, 3, Streak);
  }
}

void DrawFigure(Raster& title, const Sprites& sprites, const Figure& figure) {
  const Raster& sprite = figure.who == Who::Thief     ? sprites.thief
                         : figure.who == Who::Officer ? sprites.officer
                                                      : sprites.caughtThief;
  const int w = sprite.width * SpriteScale;
  const int h = sprite.height * SpriteScale;
  if (figure.who != Who::Caught) DrawStreaks(title, figure.x, figure.y, sprite.height);
  // A flat shadow under the feet grounds the figure on the field.
  for (int dy = 0; dy < 6; ++dy)
    for (int dx = 4 + 2 * dy; dx < w - 4 - 2 * dy; ++dx)
      BlendOver(title, figure.x + dx, figure.y + h - 3 + dy, Shadow, 255);
  DrawScaled(title, sprite, figure.x, figure.y, SpriteScale, figure.who == Who::Thief);
}

}  // namespace

void WriteTitle(const Font& font, const Sprites& sprites, const std::filesystem::path& dataDir) {
  Raster title(Width, Height, Field);
  for (const Figure& figure : Scene) DrawFigure(title, sprites, figure);
  for (const Caption& caption : Captions) {
    const TextMask mask = font.Render(caption.text, caption.style);
    // A mask 200 pixels wide starts at (640 - 200) / 2 = 220.
    StampText(title, mask, (Width - mask.width) / 2, caption.top, caption.paint);
  }
  // The name is picked by position, so reordering that table would send the picture to another
  // file.
  WritePng(dataDir / FileName(ScreenImageFiles[4]), title, PngChannels::Rgb);
}

}  // namespace assetgen
