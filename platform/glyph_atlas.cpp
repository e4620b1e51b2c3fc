/*
 * Converts glyph atlases to bytes and back, and finds sizes and glyphs in the decoded result. One
 * Reader is shared by all decoding steps, each going on where the last stopped, so fields must be
 * read in the order EncodeGlyphAtlases writes them. A short read or a value out of range gives an
 * empty optional, which is passed up until the whole decode is dropped.
 */
#include "platform/glyph_atlas.h"

#include <cstring>

namespace platform {
namespace {

constexpr char Magic[4] = {'M', 'V', 'G', '1'};
// Far beyond any glyph of a text size the game could ask for.
constexpr std::uint32_t MaxGlyphSide = 1024;
// One past the last Unicode code point, 0x10FFFF. It bounds both a glyph's code and the glyph
// count.
constexpr std::uint32_t MaxGlyphs = 0x110000;
constexpr std::int32_t MaxOffset = 1 << 16;

// The cast keeps the low 32 bits, so a negative offset is written in two's complement: -1 becomes
// FF FF FF FF, which Reader::Offset turns back into -1.
void PutLittleEndian32(std::vector<std::uint8_t>& out, std::int64_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(bits >> shift));
}

// A view that shrinks from the front as values are taken. It owns nothing, so the bytes must
// outlive it.
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::optional<std::uint32_t> Unsigned() {
    if (bytes_.size() < 4) return std::nullopt;
    std::uint32_t value = 0;
    // Starts at the highest byte, so the result does not depend on the machine's byte order: 10 01
    // 00 00 gives 0x0110, or 272.
    for (int i = 3; i >= 0; --i) value = (value << 8) | bytes_[static_cast<std::size_t>(i)];
    bytes_ = bytes_.subspan(4);
    return value;
  }

  // A signed value within ±MaxOffset.
  std::optional<int> Offset() {
    const auto value = Unsigned();
    if (!value) return std::nullopt;
    const auto signedValue = static_cast<std::int32_t>(*value);
    if (signedValue < -MaxOffset || signedValue > MaxOffset) return std::nullopt;
    return signedValue;
  }

  std::optional<std::span<const std::uint8_t>> Take(std::size_t count) {
    if (bytes_.size() < count) return std::nullopt;
    const auto taken = bytes_.first(count);
    bytes_ = bytes_.subspan(count);
    return taken;
  }

  bool AtEnd() const { return bytes_.empty(); }

 private:
  std::span<const std::uint8_t> bytes_;
};

std::optional<std::pair<char32_t, Glyph>> ReadGlyph(Reader& reader) {
  const auto code = reader.Unsigned();
  const auto left = reader.Offset();
  const auto top = reader.Offset();
  const auto width = reader.Unsigned();
  const auto height = reader.Unsigned();
  const auto advance = reader.Offset();
  if (!code || !left || !top || !width || !height || !advance) return std::nullopt;
  // Tested before the sides are multiplied, which keeps the coverage to at most 1,048,576 bytes. A
  // side of 0 is accepted and takes no coverage.
  if (*code >= MaxGlyphs || *width > MaxGlyphSide || *height > MaxGlyphSide) return std::nullopt;
  const auto coverage = reader.Take(std::size_t{*width} * *height);
  if (!coverage) return std::nullopt;
  Glyph glyph{*left,
              *top,
              static_cast<int>(*width),
              static_cast<int>(*height),
              *advance,
              std::vector<std::uint8_t>(coverage->begin(), coverage->end())};
  return std::pair{static_cast<char32_t>(*code), std::move(glyph)};
}

std::optional<GlyphAtlas> ReadAtlas(Reader& reader) {
  const auto magic = reader.Take(sizeof Magic);
  if (!magic || std::memcmp(magic->data(), Magic, sizeof Magic) != 0) return std::nullopt;
  const auto size = reader.Offset();
  const auto ascent = reader.Offset();
  const auto count = reader.Unsigned();
  if (!size || !ascent || !count || *size <= 0 || *count > MaxGlyphs) return std::nullopt;
  GlyphAtlas atlas{*size, *ascent, {}};
  // Nothing is reserved from the count: one that is too high fails at the first glyph the bytes
  // cannot supply.
  for (std::uint32_t i = 0; i < *count; ++i) {
    auto glyph = ReadGlyph(reader);
    if (!glyph) return std::nullopt;
    // If a code occurs twice, the map keeps the first glyph.
    atlas.glyphs.insert(std::move(*glyph));
  }
  return atlas;
}

}  // namespace

const Glyph* FindAtlasGlyph(const GlyphAtlas& atlas, char32_t code) {
  const auto found = atlas.glyphs.find(code);
  if (found != atlas.glyphs.end()) return &found->second;
  // Shared by all missing characters and rewritten at each miss, so its advance holds only until
  // the next one: size 16 gives 8, a later miss at size 24 makes it 12.
  static Glyph blank;
  blank.advance = atlas.size / 2;
  return &blank;
}

const GlyphAtlas* AtlasOfSize(const std::vector<GlyphAtlas>& atlases, int size) {
  for (const GlyphAtlas& atlas : atlases) {
    if (atlas.size == size) return &atlas;
  }
  return nullptr;
}

std::vector<std::uint8_t> EncodeGlyphAtlases(std::span<const GlyphAtlas> atlases) {
  std::vector<std::uint8_t> out;
  for (const GlyphAtlas& atlas : atlases) {
    out.insert(out.end(), std::begin(Magic), std::end(Magic));
    PutLittleEndian32(out, atlas.size);
    PutLittleEndian32(out, atlas.ascent);
    PutLittleEndian32(out, static_cast<std::int64_t>(atlas.glyphs.size()));
    for (const auto& [code, glyph] : atlas.glyphs) {
      for (const std::int64_t value :
           {std::int64_t{code}, std::int64_t{glyph.left}, std::int64_t{glyph.top}, std::int64_t{glyph.width},
            std::int64_t{glyph.height}, std::int64_t{glyph.advance}}) {
        PutLittleEndian32(out, value);
      }
      // No length is written, so coverage must hold exactly width × height bytes or the decoder
      // loses its place.
      out.insert(out.end(), glyph.coverage.begin(), glyph.coverage.end());
    }
  }
  return out;
}

std::optional<std::vector<GlyphAtlas>> DecodeGlyphAtlases(std::span<const std::uint8_t> bytes) {
  Reader reader(bytes);
  std::vector<GlyphAtlas> atlases;
  // The body runs at least once, so empty input is refused instead of giving an empty list. Stray
  // bytes after the last atlas are read as another one and refuse the file.
  do {
    auto atlas = ReadAtlas(reader);
    if (!atlas) return std::nullopt;
    atlases.push_back(std::move(*atlas));
  } while (!reader.AtEnd());
  return atlases;
}

}  // namespace platform
