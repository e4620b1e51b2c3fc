#include "platform/backend.h"

#include <algorithm>
#include <cstdio>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/desktop/font_libraries.h"
#include "platform/desktop/font_lookup.h"
#include "platform/desktop/problem_box.h"
#include "platform/file_bytes.h"
#include "platform/glyph_atlas.h"
#include "platform/say.h"
#include "platform/settings.h"

namespace platform {
namespace {

// Semi-bold: 1.25 px of extra stroke at 40 px, in 26.6 fixed point per pixel
// of size. A synthetic bold is far heavier and runs letters together.
constexpr FT_Pos EmboldenPer40Px = 80;
constexpr int ReferenceSize = 40;

// FreeType must outlive the handles.
struct LibraryFree {
  const FreetypeCalls* ft;
  void operator()(FT_Library library) const { ft->doneFreeType(library); }
};
struct FaceFree {
  const FreetypeCalls* ft;
  void operator()(FT_Face face) const { ft->doneFace(face); }
};
using LibraryHandle = std::unique_ptr<FT_LibraryRec_, LibraryFree>;
using FaceHandle = std::unique_ptr<FT_FaceRec_, FaceFree>;

struct OpenFont {
  std::shared_ptr<const FreetypeCalls> ft;  // first: it goes last
  LibraryHandle library;
  FaceHandle face;
  int ascent = 0;
  std::unordered_map<char32_t, Glyph> glyphs;
};

std::optional<OpenFont> font;
// Without a font: the glyphs the build rendered for the page, one atlas a size.
std::optional<std::vector<GlyphAtlas>> atlases;
bool lookedUp = false;
std::future<std::optional<OpenFont>> pendingLookup;

void ApplySize(OpenFont& open) {
  open.ft->setPixelSizes(open.face.get(), 0, static_cast<FT_UInt>(settings.textSize));
  const FT_Face face = open.face.get();
  open.ascent = static_cast<int>((open.ft->mulFix(face->ascender, face->size->metrics.y_scale) + 63) >> 6);
  open.glyphs.clear();
}

std::optional<OpenFont> Open(const std::string& family, const std::string& fallback) {
  const auto file = FindFontFile(family, fallback);
  if (!file) return std::nullopt;
  auto ft = FreetypeLibrary();
  if (!ft) return std::nullopt;
  FT_Library library = nullptr;
  if (ft->initFreeType(&library) != 0) return std::nullopt;
  OpenFont open{ft, LibraryHandle(library, LibraryFree{ft.get()}), FaceHandle(nullptr, FaceFree{ft.get()}), 0, {}};
  FT_Face face = nullptr;
  if (ft->newFace(library, file->c_str(), 0, &face) != 0) return std::nullopt;
  open.face.reset(face);
  return open;
}

std::optional<std::vector<GlyphAtlas>> OpenAtlases() {
  const auto bytes = ReadFileBytes(settings.glyphAtlasPath.c_str());
  if (!bytes) return std::nullopt;
  return DecodeGlyphAtlases(*bytes);
}

// Said once a run, on stderr and in the player's message box when the texts
// cannot be drawn at all.
void ReportNoFont() {
  static bool reported = false;
  if (reported) return;
  reported = true;
  const char* face = settings.fontFace.c_str();
  const char* fallback = settings.fontFallback.c_str();
  const char* package = settings.fontPackage.c_str();
  if (atlases) {
    Say("no usable font (%s or %s); the texts are drawn from the glyph atlas %s instead (install %s for the font)",
        face, fallback, settings.glyphAtlasPath.c_str(), package);
    return;
  }
  Say("no usable font (%s or %s); texts are not drawn (install %s)", face, fallback, package);
  NoteProblem("No font for the texts was found (" + settings.fontFace +
              "), so they are not drawn. Install the package " + settings.fontPackage + " (sudo apt install " +
              settings.fontPackage + ").");
}

OpenFont* Font() {
  if (!lookedUp) {
    lookedUp = true;
    font = pendingLookup.valid() ? pendingLookup.get() : Open(settings.fontFace, settings.fontFallback);
    if (font) ApplySize(*font);
    if (!font) {
      atlases = OpenAtlases();
      ReportNoFont();
    }
  }
  return font ? &*font : nullptr;
}

// The atlas when there is no font and it holds the size asked for.
const GlyphAtlas* Atlas() {
  if (Font() != nullptr || !atlases) return nullptr;
  return AtlasOfSize(*atlases, settings.textSize);
}

Glyph Render(const FreetypeCalls& ft, FT_Face face, char32_t code) {
  Glyph glyph;
  if (ft.loadGlyph(face, ft.getCharIndex(face, code), FT_LOAD_NO_BITMAP) != 0) return glyph;
  FT_GlyphSlot slot = face->glyph;
  // The advance before emboldening keeps the font's fixed pitch.
  glyph.advance = static_cast<int>((slot->advance.x + 32) >> 6);
  if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
    const FT_Pos strength = EmboldenPer40Px * settings.textSize / ReferenceSize;
    ft.outlineEmboldenXY(&slot->outline, strength, strength);
  }
  if (ft.renderGlyph(slot, FT_RENDER_MODE_NORMAL) != 0) return glyph;
  const FT_Bitmap& bitmap = slot->bitmap;
  if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || bitmap.pitch < 0) return glyph;
  glyph.left = slot->bitmap_left;
  glyph.top = slot->bitmap_top;
  glyph.width = static_cast<int>(bitmap.width);
  glyph.height = static_cast<int>(bitmap.rows);
  glyph.coverage.resize(static_cast<std::size_t>(glyph.width) * glyph.height);
  for (int y = 0; y < glyph.height; ++y) {
    const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
    std::copy(row, row + glyph.width, glyph.coverage.begin() + static_cast<std::ptrdiff_t>(y) * glyph.width);
  }
  return glyph;
}

}  // namespace

const Glyph* FindGlyph(char32_t code) {
  if (const GlyphAtlas* fallback = Atlas()) return FindAtlasGlyph(*fallback, code);
  OpenFont* open = Font();
  if (open == nullptr) return nullptr;
  auto found = open->glyphs.find(code);
  if (found == open->glyphs.end()) found = open->glyphs.emplace(code, Render(*open->ft, open->face.get(), code)).first;
  return &found->second;
}

FontMetrics CurrentFontMetrics() {
  if (const GlyphAtlas* fallback = Atlas()) return {fallback->ascent};
  const OpenFont* open = Font();
  return {open != nullptr ? open->ascent : 0};
}

// Looks the font up at once: the game sets its text size at start-up, and a
// missing font is said then rather than at the first text.
void SetFontSize(int pixels) {
  settings.textSize = pixels;
  if (OpenFont* open = Font()) ApplySize(*open);
}

void BeginFontLookup() {
  if (lookedUp || pendingLookup.valid()) return;
  pendingLookup = std::async(std::launch::async, Open, settings.fontFace, settings.fontFallback);
}

void CloseFont() {
  // Dropping a lookup still under way waits for it to end.
  pendingLookup = {};
  font.reset();
  atlases.reset();
  lookedUp = false;
}

}  // namespace platform
