// The text font where there is no font library (the browser, Windows):
// glyphs from the atlas rendered at build time by the desktop's font code, so
// texts match the desktop's pixel for pixel. The atlas sits in the data
// folder beside the program, or in the working directory's where the system
// names no program file.
#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

#include "platform/file_bytes.h"
#include "platform/font.h"
#include "platform/glyph_atlas.h"
#include "platform/program_file.h"

namespace platform {
namespace {

constexpr const char* AtlasPath = "data/glyphs.bin";
constexpr int DefaultSize = 16;

int fontSize = DefaultSize;
std::optional<std::vector<GlyphAtlas>> atlases;
bool lookedUp = false;
// Characters the atlas lacks take the pen forward and draw nothing.
Glyph blank;

void Complain(const char* what) { std::fprintf(stderr, "murvello: %s; texts are not drawn\n", what); }

std::string AtlasFile() {
  const std::filesystem::path program = ProgramFile();
  return program.empty() ? AtlasPath : (program.parent_path() / AtlasPath).string();
}

GlyphAtlas* Atlas() {
  if (!lookedUp) {
    lookedUp = true;
    const auto bytes = ReadFileBytes(AtlasFile().c_str());
    if (bytes) atlases = DecodeGlyphAtlases(*bytes);
    if (!atlases) Complain("the glyph atlas data/glyphs.bin is missing or damaged");
  }
  if (!atlases) return nullptr;
  const auto found = std::find_if(atlases->begin(), atlases->end(), [](const GlyphAtlas& a) { return a.size == fontSize; });
  return found != atlases->end() ? &*found : nullptr;
}

}  // namespace

const Glyph* FindGlyph(char32_t code) {
  const GlyphAtlas* open = Atlas();
  if (open == nullptr) return nullptr;
  const auto found = open->glyphs.find(code);
  if (found != open->glyphs.end()) return &found->second;
  blank.advance = open->size / 2;
  return &blank;
}

FontMetrics CurrentFontMetrics() {
  const GlyphAtlas* open = Atlas();
  return {open != nullptr ? open->ascent : 0};
}

void SetFontSize(int pixels) {
  fontSize = pixels;
  if (Atlas() == nullptr && atlases) {
    std::fprintf(stderr, "murvello: the glyph atlas holds no text size %d; texts of that size are not drawn\n", pixels);
  }
}

// The atlas is read at its first use; there is nothing to overlap.
void BeginFontLookup() {}

void CloseFont() {
  atlases.reset();
  lookedUp = false;
}

}  // namespace platform
