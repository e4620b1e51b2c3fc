/*
 * Encodes samples into a byte vector through libsndfile's virtual file callbacks, then adjusts the
 * result before it goes to disk. Working in memory lets the Ogg pages be patched once the encoder
 * has finished: each gets the wanted serial number and, because that changes its bytes, a new
 * checksum. Writing a file is the same encoding followed by one plain write.
 */
#include "tools/assetgen/sound_writer.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/path_text.h"

namespace assetgen {
namespace {

constexpr int FramesPerWrite = 1024;
constexpr std::size_t OggHeaderSize = 27;
constexpr std::size_t OggSerialAt = 14;
constexpr std::size_t OggChecksumAt = 22;
constexpr std::size_t OggSegmentCountAt = 26;
constexpr std::uint32_t OggCrcPolynomial = 0x04C11DB7;

// Stands in for a file: the callbacks share it through their void* argument, and offset is the
// read and write position.
struct Memory {
  std::vector<std::uint8_t> bytes;
  sf_count_t offset = 0;
};

// The lambdas capture nothing, which is what lets them convert to the C function pointers
// libsndfile expects.
SF_VIRTUAL_IO MemoryWriter() {
  SF_VIRTUAL_IO io{};
  io.get_filelen = [](void* data) { return static_cast<sf_count_t>(static_cast<Memory*>(data)->bytes.size()); };
  io.seek = [](sf_count_t offset, int whence, void* data) {
    auto* memory = static_cast<Memory*>(data);
    const auto size = static_cast<sf_count_t>(memory->bytes.size());
    const sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? memory->offset : size;
    memory->offset = std::max<sf_count_t>(base + offset, 0);
    return memory->offset;
  };
  io.read = [](void* out, sf_count_t count, void* data) {
    auto* memory = static_cast<Memory*>(data);
    const auto size = static_cast<sf_count_t>(memory->bytes.size());
    // A position past the end counts as nothing left: with 10 bytes and offset 12, the inner max
    // turns -2 into 0, and so 0 bytes are read.
    const sf_count_t taken = std::clamp<sf_count_t>(count, 0, std::max<sf_count_t>(size - memory->offset, 0));
    std::memcpy(out, memory->bytes.data() + memory->offset, static_cast<std::size_t>(taken));
    memory->offset += taken;
    return taken;
  };
  io.write = [](const void* in, sf_count_t count, void* data) {
    auto* memory = static_cast<Memory*>(data);
    const auto end = static_cast<std::size_t>(memory->offset + count);
    // The buffer only grows, so seeking back to rewrite a header keeps the data after it. Any gap
    // left by a seek past the end is filled with zeros.
    if (memory->bytes.size() < end) memory->bytes.resize(end);
    std::memcpy(memory->bytes.data() + memory->offset, in, static_cast<std::size_t>(count));
    memory->offset += count;
    return count;
  };
  io.tell = [](void* data) { return static_cast<Memory*>(data)->offset; };
  return io;
}

// Works from the highest bit down, starting at 0 and without a final inversion, as Ogg requires;
// common CRC-32 routines use other conventions and would give a different value.
std::uint32_t OggChecksum(std::span<const std::uint8_t> page) {
  std::uint32_t crc = 0;
  for (const std::uint8_t byte : page) {
    crc ^= std::uint32_t{byte} << 24;
    for (int bit = 0; bit < 8; ++bit) crc = (crc & 0x80000000U) != 0 ? (crc << 1) ^ OggCrcPolynomial : crc << 1;
  }
  return crc;
}

void PutLittleEndian32(std::uint8_t* at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// libsndfile numbers each Ogg stream at random: renumber every page.
void SetOggSerial(std::vector<std::uint8_t>& ogg, std::uint32_t serial) {
  for (std::size_t at = 0; at + OggHeaderSize <= ogg.size();) {
    // The segment table follows the fixed header, and its bytes add up to the body length. Two
    // segments of 255 and 10 bytes make a page of 27 + 2 + 265 = 294 bytes. The size checks end
    // the walk at a page that is cut short.
    const std::size_t segments = ogg[at + OggSegmentCountAt];
    std::size_t size = OggHeaderSize + segments;
    if (at + size > ogg.size()) break;
    for (std::size_t s = 0; s < segments; ++s) size += ogg[at + OggHeaderSize + s];
    if (at + size > ogg.size()) break;
    PutLittleEndian32(&ogg[at + OggSerialAt], serial);
    // Has to follow the serial number, which the checksum covers; decoders drop pages whose
    // checksum does not match.
    SetOggChecksum({ogg.data() + at, size});
    at += size;
  }
}

struct SndfileClose {
  void operator()(SNDFILE* file) const { sf_close(file); }
};

}  // namespace

void SetOggChecksum(std::span<std::uint8_t> page) {
  // The checksum is defined over the page with its own field set to zero, so the old value must go
  // before the sum is taken. The page must reach at least past that field.
  PutLittleEndian32(&page[OggChecksumAt], 0);
  PutLittleEndian32(&page[OggChecksumAt], OggChecksum(page));
}

std::vector<std::uint8_t> EncodeSound(std::span<const float> interleaved, const SoundFormat& format) {
  Memory memory;
  SF_VIRTUAL_IO io = MemoryWriter();
  SF_INFO info{};
  info.samplerate = format.rate;
  info.channels = format.channels;
  info.format = format.format;
  {
    // The inner block closes the file before the bytes are used, because sf_close writes out what
    // the encoder still holds. Both io and memory are declared outside it, since closing still
    // calls into them.
    std::unique_ptr<SNDFILE, SndfileClose> file(sf_open_virtual(&io, SFM_WRITE, &info, &memory));
    if (!file) throw std::runtime_error(std::string("libsndfile refuses the format: ") + sf_strerror(nullptr));
    // A float WAVE's PEAK chunk carries the time of writing: the same sound must give the same bytes.
    sf_command(file.get(), SFC_SET_ADD_PEAK_CHUNK, nullptr, SF_FALSE);
    // libsndfile counts the other way, from 0 for best quality to 1 for smallest size, so quality
    // 0.4 is passed as 0.6.
    double compression = 1.0 - VorbisQuality;
    sf_command(file.get(), SFC_SET_COMPRESSION_LEVEL, &compression, sizeof compression);
    // In small pieces: libvorbis takes each piece's size on the stack.
    const std::size_t piece = std::size_t{FramesPerWrite} * static_cast<std::size_t>(format.channels);
    // A piece is a whole number of frames, 2048 floats for stereo, so no frame is split between
    // two calls.
    for (std::size_t at = 0; at < interleaved.size(); at += piece) {
      const auto part = interleaved.subspan(at, std::min(piece, interleaved.size() - at));
      const auto frames = static_cast<sf_count_t>(part.size()) / format.channels;
      if (sf_writef_float(file.get(), part.data(), frames) != frames) {
        throw std::runtime_error(std::string("libsndfile cannot encode: ") + sf_strerror(file.get()));
      }
    }
  }
  if ((format.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_OGG) SetOggSerial(memory.bytes, format.serial);
  return memory.bytes;
}

void WriteSound(const std::filesystem::path& path, std::span<const float> interleaved, const SoundFormat& format) {
  // Encoding comes first, so a refused format throws before an existing file is truncated.
  const std::vector<std::uint8_t> bytes = EncodeSound(interleaved, format);
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // One test covers both steps, as a stream that failed to open also stays failed through the
  // write.
  if (!out) throw std::runtime_error("cannot write " + platform::Utf8FromPath(path));
}

}  // namespace assetgen
