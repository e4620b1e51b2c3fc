/*
 * Turns a line of UTF-8 text into coverage masks through FreeType, one for the letters and one for
 * the letters with their outline, and blends such masks into a Raster. Font opens the library and
 * the face once. Render loads each character through the face's single glyph slot, collects the
 * placed bitmaps and then fits one box around them all. The stamping functions only read a
 * finished mask, so it can be stamped repeatedly, a shadow before the letters it lies under.
 * Render is const but changes the face's size and slot, so calls on one Font must not overlap.
 */
#include "tools/assetgen/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/desktop/font_lookup.h"
#include "platform/utf8.h"

namespace assetgen {
namespace {

constexpr char FaceName[] = "IPAGothic";
constexpr double SubpixelsPerPixel = 64.0;  // FreeType's 26.6 fixed point

// Rounds to the nearest 1/64 pixel: 1.5 pixels become 96.
FT_Pos ToFixed(double pixels) { return static_cast<FT_Pos>(std::lround(pixels * SubpixelsPerPixel)); }

std::string FindFaceFile() {
  const std::optional<std::string> file = platform::FindFamilyFile(FaceName);
  if (!file) throw std::runtime_error(std::string("font ") + FaceName + " not found (package fonts-ipafont-gothic)");
  return *file;
}

std::vector<char32_t> DecodeUtf8(std::string_view text) {
  std::vector<char32_t> points;
  while (!text.empty()) points.push_back(platform::TakeCodePoint(text));
  return points;
}

using GlyphPtr = std::unique_ptr<FT_GlyphRec_, decltype(&FT_Done_Glyph)>;

// A rendered glyph bitmap placed on the line: (x, y) is its top-left corner,
// y measured down from the baseline.
struct Piece {
  int x = 0;
  int y = 0;
  int width = 0;
  int rows = 0;
  std::vector<std::uint8_t> coverage;
};

// Takes over the glyph and returns a copy of its bitmap, moved right by penX.
Piece Rasterise(GlyphPtr glyph, int penX) {
  // FT_Glyph_To_Bitmap replaces the pointer and, with its last argument 1, frees the old glyph. On
  // failure the old glyph stays, so the error path frees it by hand.
  FT_Glyph raw = glyph.release();
  if (FT_Glyph_To_Bitmap(&raw, FT_RENDER_MODE_NORMAL, nullptr, 1) != 0) {
    FT_Done_Glyph(raw);
    throw std::runtime_error("glyph cannot be rendered");
  }
  const GlyphPtr owner(raw, FT_Done_Glyph);
  const auto* bitmapGlyph = reinterpret_cast<FT_BitmapGlyph>(raw);
  const FT_Bitmap& bitmap = bitmapGlyph->bitmap;
  Piece piece{
      penX + bitmapGlyph->left, -bitmapGlyph->top, static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), {}};
  piece.coverage.resize(static_cast<std::size_t>(piece.width) * piece.rows);
  for (int row = 0; row < piece.rows; ++row) {
    // Copied row by row because pitch, the distance between rows in FreeType's buffer, can differ
    // from the width.
    std::copy_n(bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch, piece.width,
                piece.coverage.begin() + static_cast<std::ptrdiff_t>(row) * piece.width);
  }
  return piece;
}

// The larger coverage wins where neighbouring pieces overlap, so a sum cannot run past 255.
// Nothing is checked against the mask's bounds: the box must enclose the piece, with its top-left
// corner at the origin.
void Paint(std::vector<std::uint8_t>& mask, int maskWidth, const Piece& piece, int originX, int originY) {
  for (int row = 0; row < piece.rows; ++row) {
    for (int col = 0; col < piece.width; ++col) {
      std::uint8_t& cell =
          mask[static_cast<std::size_t>(piece.y + row - originY) * maskWidth + (piece.x + col - originX)];
      cell = std::max(cell, piece.coverage[static_cast<std::size_t>(row) * piece.width + col]);
    }
  }
}

// Expects t from 0 to 1; from 100 to 200 at 0.25 gives 125.
Rgba Between(Rgba a, Rgba b, double t) {
  auto mix = [t](std::uint8_t x, std::uint8_t y) { return static_cast<std::uint8_t>(std::lround(x + (y - x) * t)); };
  return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
}

}  // namespace

void Font::LibraryCloser::operator()(FT_LibraryRec_* library) const { FT_Done_FreeType(library); }
void Font::FaceCloser::operator()(FT_FaceRec_* face) const { FT_Done_Face(face); }

Font::Font() {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType does not start");
  // Owned at once, so that the library is closed if a step below throws.
  library_.reset(library);
  const std::string file = FindFaceFile();
  FT_Face face = nullptr;
  if (FT_New_Face(library, file.c_str(), 0, &face) != 0) throw std::runtime_error("cannot open " + file);
  face_.reset(face);
}

// Members go in reverse order of declaration, so the face closes before the library.
// FT_Done_FreeType also destroys faces still open, and the other order would close the face twice.
Font::~Font() = default;

TextMask Font::Render(std::string_view utf8, const TextStyle& style) const {
  FT_Set_Pixel_Sizes(face_.get(), 0, FT_UInt(style.pixelSize));
  std::unique_ptr<FT_StrokerRec_, decltype(&FT_Stroker_Done)> stroker(nullptr, FT_Stroker_Done);
  if (style.outline > 0.0) {
    FT_Stroker raw = nullptr;
    FT_Stroker_New(library_.get(), &raw);
    stroker.reset(raw);
    FT_Stroker_Set(raw, ToFixed(style.outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  }

  std::vector<Piece> fills;
  std::vector<Piece> borders;
  int penX = 0;
  for (char32_t point : DecodeUtf8(utf8)) {
    // Outlines only: the face's embedded bitmaps cannot be emboldened or stroked.
    if (FT_Load_Char(face_.get(), point, FT_LOAD_NO_BITMAP) != 0) {
      throw std::runtime_error("no glyph for U+" + std::to_string(static_cast<std::uint32_t>(point)));
    }
    FT_GlyphSlot slot = face_->glyph;
    const FT_Pos strength = ToFixed(style.embolden);
    FT_Outline_Embolden(&slot->outline, strength);
    FT_Glyph raw = nullptr;
    FT_Get_Glyph(slot, &raw);
    GlyphPtr glyph(raw, FT_Done_Glyph);
    if (stroker) {
      FT_Glyph copy = nullptr;
      FT_Glyph_Copy(glyph.get(), &copy);
      // The 0 picks the outside border, whose filled shape covers the letter too; the 1 frees the
      // unstroked copy.
      FT_Glyph_StrokeBorder(&copy, stroker.get(), 0, 1);
      borders.push_back(Rasterise(GlyphPtr(copy, FT_Done_Glyph), penX));
    }
    fills.push_back(Rasterise(std::move(glyph), penX));
    // Emboldening the outline leaves the advance alone, so the strength is added here. The
    // division drops fractions: an advance of 640 and a strength of 32 make 672 / 64 = 10 pixels.
    penX += static_cast<int>((slot->advance.x + strength) / static_cast<FT_Pos>(SubpixelsPerPixel));
  }

  int left = INT_MAX;
  int top = INT_MAX;
  int right = INT_MIN;
  int bottom = INT_MIN;
  for (const auto* pieces : {&fills, &borders}) {
    for (const Piece& p : *pieces) {
      left = std::min(left, p.x);
      top = std::min(top, p.y);
      right = std::max(right, p.x + p.width);
      bottom = std::max(bottom, p.y + p.rows);
    }
  }
  TextMask mask;
  // Empty text leaves the starting limits in place, and subtracting them would overflow an int.
  if (fills.empty()) return mask;
  mask.width = right - left;
  mask.height = bottom - top;
  mask.fill.assign(static_cast<std::size_t>(mask.width) * mask.height, 0);
  mask.border.assign(mask.fill.size(), 0);
  for (const Piece& p : fills) Paint(mask.fill, mask.width, p, left, top);
  // Without an outline the border equals the letters, so that stamping can read it for each mask.
  if (borders.empty()) mask.border = mask.fill;
  for (const Piece& p : borders) Paint(mask.border, mask.width, p, left, top);
  return mask;
}

// The gradient reaches both end colours: five rows take 0, 0.25, 0.5, 0.75 and 1. A single row
// takes the top colour, which avoids dividing by zero. BlendOver skips pixels outside the target,
// so text may hang over its edge.
void StampText(Raster& target, const TextMask& text, int x, int y, const TextPaint& paint) {
  for (int row = 0; row < text.height; ++row) {
    const Rgba fill =
        Between(paint.top, paint.bottom, text.height > 1 ? row / static_cast<double>(text.height - 1) : 0.0);
    for (int col = 0; col < text.width; ++col) {
      const std::size_t at = static_cast<std::size_t>(row) * text.width + col;
      BlendOver(target, x + col, y + row, paint.border, text.border[at]);
      BlendOver(target, x + col, y + row, fill, text.fill[at]);
    }
  }
}

void StampShadow(Raster& target, const TextMask& text, int x, int y, Rgba colour) {
  for (int row = 0; row < text.height; ++row) {
    for (int col = 0; col < text.width; ++col) {
      BlendOver(target, x + col, y + row, colour, text.border[static_cast<std::size_t>(row) * text.width + col]);
    }
  }
}

}  // namespace assetgen
