/*
 * Builds byte strings for the hostile-file tests: a hand-packed zlib stream of zeros and edited
 * copies of Ogg streams. The zlib side packs Huffman codes bit by bit, then joins header, block
 * and checksum. The Ogg side walks a stream page by page, taking each page's length from its own
 * segment table, and renews checksums after the edits, so that a reader meets the changed bytes
 * and not a checksum error. The page walks expect whole, well-formed pages.
 */
#include "tests/hostile/bytes.h"

#include <cstring>

#include "tools/assetgen/sound_writer.h"

void Append(Bytes& out, const Bytes& more) { out.insert(out.end(), more.begin(), more.end()); }

// Takes exactly four characters; the terminator of a literal such as "IHDR" is left out.
void PutTag(Bytes& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

void PutBigEndian32(Bytes& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// `size` must not exceed bytes.size(), or the end iterator runs past the data.
Bytes Prefix(const Bytes& bytes, std::size_t size) {
  return {bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size)};
}

namespace {

// Deflate packs fields from the least significant bit, Huffman codes from
// their most significant bit.
class BitWriter {
 public:
  void Field(std::uint32_t value, int bits) {
    for (int i = 0; i < bits; ++i) Bit((value >> i) & 1U);
  }
  void Code(std::uint32_t code, int bits) {
    for (int i = bits - 1; i >= 0; --i) Bit((code >> i) & 1U);
  }
  // Pads the last byte with zero bits and gives the buffer away, so it is called once, after the
  // last code.
  Bytes Finish() {
    if (used_ != 0) bytes_.push_back(pending_);
    return std::move(bytes_);
  }

 private:
  // Fills a byte from bit 0 up: the bits 1, 0, 1 leave pending_ at 5.
  void Bit(std::uint32_t bit) {
    pending_ = static_cast<std::uint8_t>(pending_ | (bit << used_));
    if (++used_ == 8) {
      bytes_.push_back(pending_);
      pending_ = 0;
      used_ = 0;
    }
  }
  Bytes bytes_;
  std::uint8_t pending_ = 0;
  int used_ = 0;
};

// In the fixed table, literals 0 to 143 have the codes 0x30 upwards, so literal 0 is 0x30 itself.
constexpr std::uint32_t FixedLiteralZero = 0x30;  // 8 bits
constexpr std::uint32_t FixedLength258 = 0xC5;    // symbol 285, 8 bits
constexpr std::uint32_t FixedDistance1 = 0;       // 5 bits
constexpr std::uint32_t FixedEndOfBlock = 0;      // symbol 256, 7 bits
constexpr std::uint64_t LongestCopy = 258;
constexpr std::uint32_t AdlerModulus = 65521;

constexpr std::size_t OggHeaderSize = 27;
constexpr std::size_t OggGranuleAt = 6;
constexpr std::size_t OggSerialAt = 14;
constexpr std::size_t OggSegmentsAt = 26;

std::size_t PageSize(const Bytes& ogg, std::size_t at) {
  const std::size_t segments = ogg[at + OggSegmentsAt];
  // Two segments of 255 and 10 bytes make a page of 27 + 2 + 265 = 294 bytes.
  std::size_t size = OggHeaderSize + segments;
  for (std::size_t i = 0; i < segments; ++i) size += ogg[at + OggHeaderSize + i];
  return size;
}

bool HasZeroGranule(const Bytes& ogg, std::size_t at) {
  for (std::size_t i = 0; i < 8; ++i) {
    if (ogg[at + OggGranuleAt + i] != 0) return false;
  }
  return true;
}

void SetChecksum(Bytes& ogg, std::size_t at) { assetgen::SetOggChecksum({ogg.data() + at, PageSize(ogg, at)}); }

}  // namespace

Bytes ZeroBomb(std::uint64_t size) {
  Bytes out{0x78, 0x01};  // deflate, 32K window, no dictionary
  BitWriter bits;
  bits.Field(1, 1);  // last block
  bits.Field(1, 2);  // fixed Huffman codes
  std::uint64_t left = size;
  // A copy at distance 1 needs a byte before it, so one literal zero goes first. Size 600 becomes
  // 1 literal, 2 copies (516 bytes) and 83 literals.
  if (left > 0) {
    bits.Code(FixedLiteralZero, 8);
    --left;
  }
  for (; left >= LongestCopy; left -= LongestCopy) {
    bits.Code(FixedLength258, 8);
    bits.Code(FixedDistance1, 5);
  }
  for (; left > 0; --left) bits.Code(FixedLiteralZero, 8);
  bits.Code(FixedEndOfBlock, 7);
  Append(out, bits.Finish());
  // Adler-32 of zeros: the sum stays 1, the sum of sums counts the bytes.
  PutBigEndian32(out, static_cast<std::uint32_t>((size % AdlerModulus) << 16 | 1U));
  return out;
}

std::size_t VorbisAudioOffset(const Bytes& ogg) {
  std::size_t at = 0;
  while (at + OggHeaderSize <= ogg.size() && HasZeroGranule(ogg, at)) at += PageSize(ogg, at);
  return at;
}

Bytes PatchedOggByte(Bytes ogg, std::size_t at, std::uint8_t value) {
  // `at` must not be in a segment table: the walk below sizes the pages from the edited bytes.
  ogg[at] = value;
  std::size_t page = 0;
  while (page + PageSize(ogg, page) <= at) page += PageSize(ogg, page);
  SetChecksum(ogg, page);
  return ogg;
}

Bytes ChainWithDamagedSecondLink(const Bytes& ogg) {
  Bytes second = ogg;
  for (std::size_t at = 0; at + OggHeaderSize <= second.size(); at += PageSize(second, at)) {
    // The same flip on each page keeps the link's serial numbers equal to each other but different
    // from the first link's.
    second[at + OggSerialAt] ^= 0x03;
  }
  // The setup header ends the last header page: break its codebooks.
  const std::size_t audioAt = VorbisAudioOffset(second);
  for (std::size_t i = audioAt - 64; i < audioAt; ++i) second[i] = 0xFF;
  // Runs last, because both edits above invalidate checksums.
  for (std::size_t at = 0; at + OggHeaderSize <= second.size(); at += PageSize(second, at)) SetChecksum(second, at);
  Bytes chain = ogg;
  Append(chain, second);
  return chain;
}
