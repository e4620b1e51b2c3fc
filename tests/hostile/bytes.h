// Building blocks for hostile files: byte appends, zlib bombs, Ogg page surgery.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

void Append(Bytes& out, const Bytes& more);
void PutTag(Bytes& out, const char* tag);
void PutBigEndian32(Bytes& out, std::uint32_t value);
Bytes Prefix(const Bytes& bytes, std::size_t size);

// A valid zlib stream that inflates to `size` zero bytes from about size / 160
// bytes: one fixed-Huffman block of a zero and copies of it.
Bytes ZeroBomb(std::uint64_t size);

// Where the first audio page of an Ogg Vorbis stream starts (after the pages
// that hold only headers).
std::size_t VorbisAudioOffset(const Bytes& ogg);

// The Ogg stream with one byte changed and its page's checksum made valid.
Bytes PatchedOggByte(Bytes ogg, std::size_t at, std::uint8_t value);

// The stream followed by a second link of itself, under another serial
// number, whose setup header is damaged (checksums kept valid).
Bytes ChainWithDamagedSecondLink(const Bytes& ogg);
