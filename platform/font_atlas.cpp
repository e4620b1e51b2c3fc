// The text font where there is no font library (the browser, Windows):
// glyphs from the atlas rendered at build time by the desktop's font code, so
// texts match the desktop's pixel for pixel. A relative atlas path (the
// game's setting) is looked for beside the program first, so the game finds
// it when started from another folder.
#include <optional>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/file_bytes.h"
#include "platform/glyph_atlas.h"
#include "platform/path_text.h"
#include "platform/program_file.h"
#include "platform/say.h"
#include "platform/settings.h"

namespace platform {
namespace {

constexpr int DefaultSize = 16;

int fontSize = DefaultSize;
std::optional<std::vector<GlyphAtlas>> atlases;
bool lookedUp = false;

Loaded<std::vector<std::uint8_t>> ReadAtlasFile(const std::string& path) {
  const std::filesystem::path program = ProgramFile();
  const std::filesystem::path given = PathFromUtf8(path);
  if (!program.empty() && given.is_relative()) {
    if (auto beside = ReadFileBytes(Utf8FromPath(program.parent_path() / given).c_str())) return beside;
  }
  return ReadFileBytes(path.c_str());
}

const GlyphAtlas* Atlas() {
  if (!lookedUp) {
    lookedUp = true;
    const std::string& path = settings.glyphAtlasPath;
    const auto bytes = ReadAtlasFile(path);
    if (bytes) atlases = DecodeGlyphAtlases(*bytes);
    if (!atlases) Say("the glyph atlas %s is missing or damaged; texts are not drawn", path.c_str());
  }
  return atlases ? AtlasOfSize(*atlases, fontSize) : nullptr;
}

}  // namespace

const Glyph* FindGlyph(char32_t code) {
  const GlyphAtlas* open = Atlas();
  return open != nullptr ? FindAtlasGlyph(*open, code) : nullptr;
}

FontMetrics CurrentFontMetrics() {
  const GlyphAtlas* open = Atlas();
  return {open != nullptr ? open->ascent : 0};
}

void SetFontSize(int pixels) {
  fontSize = pixels;
  if (Atlas() == nullptr && atlases) {
    Say("the glyph atlas holds no text size %d; texts of that size are not drawn", pixels);
  }
}

// The atlas is read at its first use; there is nothing to overlap.
void BeginFontLookup() {}

void CloseFont() {
  atlases.reset();
  lookedUp = false;
}

}  // namespace platform
