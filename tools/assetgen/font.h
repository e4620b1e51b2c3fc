// Text through FreeType from the IPA Gothic face, found with fontconfig.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "tools/assetgen/raster.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace assetgen {

struct TextStyle {
  int pixelSize;
  double embolden;  // pixels added to each stroke
  double outline;   // width of the border around the letters, pixels
};

// Coverage (0..255) of a line of text and of its border, on one box.
struct TextMask {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> fill;
  std::vector<std::uint8_t> border;  // letters and outline together
};

// Colours of stamped text: the fill runs from top to bottom of the box.
struct TextPaint {
  Rgba border;
  Rgba top;
  Rgba bottom;
};

class Font {
 public:
  Font();  // throws when the face cannot be found or opened
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  TextMask Render(std::string_view utf8, const TextStyle& style) const;

 private:
  struct LibraryCloser {
    void operator()(FT_LibraryRec_* library) const;
  };
  struct FaceCloser {
    void operator()(FT_FaceRec_* face) const;
  };
  std::unique_ptr<FT_LibraryRec_, LibraryCloser> library_;
  std::unique_ptr<FT_FaceRec_, FaceCloser> face_;
};

// Border first, then the letters over it, with the box's top-left at (x, y).
void StampText(Raster& target, const TextMask& text, int x, int y, const TextPaint& paint);

// A shadow: the border's coverage in one colour.
void StampShadow(Raster& target, const TextMask& text, int x, int y, Rgba colour);

}  // namespace assetgen
