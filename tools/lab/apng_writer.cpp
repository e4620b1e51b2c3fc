/*
 * Streams an animated PNG to a work file, one chunk at a time. The constructor writes the
 * signature, the header and an animation control chunk with a frame count of 0; each AddFrame
 * appends a frame control chunk and the compressed pixels; Finish ends the file, goes back to fill
 * in the real count and commits the work file. Calls must come in that order, and without Finish
 * nothing is committed.
 */
#include "tools/lab/apng_writer.h"

#include <zlib.h>

#include <array>
#include <cerrno>
#include <stdexcept>
#include <string>

#include "platform/path_text.h"
#include "tools/lab/output_files.h"

namespace {

constexpr std::uint8_t Signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr int BytesPerPixel = 3;
constexpr int CompressionLevel = 3;  // whole chases run to thousands of frames
constexpr std::uint8_t ColorTypeRgb = 2;
constexpr std::uint8_t DisposeNone = 0;
constexpr std::uint8_t BlendSource = 0;

void PutBigEndian32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void PutBigEndian16(std::vector<std::uint8_t>& out, std::uint16_t v) {
  out.push_back(static_cast<std::uint8_t>(v >> 8));
  out.push_back(static_cast<std::uint8_t>(v));
}

std::array<std::uint8_t, 4> BigEndian(std::uint32_t v) {
  return {static_cast<std::uint8_t>(v >> 24), static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8),
          static_cast<std::uint8_t>(v)};
}

// The data is 8 bytes whatever the count, so Finish can write this chunk again over the first one
// without touching its neighbours.
std::vector<std::uint8_t> AnimationControl(std::uint32_t frames) {
  std::vector<std::uint8_t> data;
  PutBigEndian32(data, frames);
  PutBigEndian32(data, 0);  // loop forever
  return data;
}

}  // namespace

// pending_ is declared before file_ in the class, so the work path exists by the time the file is
// opened.
ApngWriter::ApngWriter(const std::string& path, int width, int height, int delayNum, int delayDen)
    : pending_(path),
      file_(platform::OpenFile(pending_.WorkPath().c_str(), "wb")),
      width_(width),
      height_(height),
      delayNum_(delayNum),
      delayDen_(delayDen) {
  if (!file_) throw CannotWrite(path);
  std::fwrite(Signature, 1, sizeof Signature, file_.get());
  std::vector<std::uint8_t> header;
  PutBigEndian32(header, static_cast<std::uint32_t>(width));
  PutBigEndian32(header, static_cast<std::uint32_t>(height));
  // Eight bits a channel, then the compression method, filter method and interlacing, all 0.
  header.insert(header.end(), {8, ColorTypeRgb, 0, 0, 0});
  Chunk("IHDR", header);
  // Must be taken before the chunk is written, as Finish seeks here to replace it.
  frameCountAt_ = std::ftell(file_.get());
  Chunk("acTL", AnimationControl(0));
}

// Reads width * height pixels, row by row from the top; the caller must supply at least that many.
void ApngWriter::AddFrame(std::span<const Color> pixels) {
  // One filter byte leads each row, so a width of 320 takes 961 bytes.
  const std::size_t stride = static_cast<std::size_t>(width_) * BytesPerPixel + 1;
  rows_.resize(stride * height_);
  for (int y = 0; y < height_; ++y) {
    std::uint8_t* row = &rows_[stride * y];
    *row++ = 0;  // no filter
    for (int x = 0; x < width_; ++x) {
      const Color c = pixels[static_cast<std::size_t>(y) * width_ + x];
      *row++ = static_cast<std::uint8_t>(c >> 16);
      *row++ = static_cast<std::uint8_t>(c >> 8);
      *row++ = static_cast<std::uint8_t>(c);
    }
  }
  // Goes into compress2 as the room available and comes back as the length used.
  uLongf packedSize = compressBound(static_cast<uLong>(rows_.size()));
  // The four bytes in front are kept for the sequence number of an fdAT chunk, so both kinds of
  // image chunk use this buffer without moving the data.
  packed_.resize(packedSize + 4);
  if (compress2(packed_.data() + 4, &packedSize, rows_.data(), static_cast<uLong>(rows_.size()), CompressionLevel) !=
      Z_OK) {
    throw std::runtime_error("compressing a frame failed");
  }

  std::vector<std::uint8_t> control;
  // Frame control and fdAT chunks draw on one counter: the first frame uses 0, the second 1 and 2,
  // the third 3 and 4.
  PutBigEndian32(control, sequence_++);
  PutBigEndian32(control, static_cast<std::uint32_t>(width_));
  PutBigEndian32(control, static_cast<std::uint32_t>(height_));
  PutBigEndian32(control, 0);
  PutBigEndian32(control, 0);
  // Both parts of the delay have 16-bit fields, so neither may exceed 65535.
  PutBigEndian16(control, static_cast<std::uint16_t>(delayNum_));
  PutBigEndian16(control, static_cast<std::uint16_t>(delayDen_));
  control.push_back(DisposeNone);
  control.push_back(BlendSource);
  Chunk("fcTL", control);

  // The first frame is the still image as well; later ones carry a sequence number.
  if (frames_ == 0) {
    Chunk("IDAT", std::span(packed_).subspan(4, packedSize));
  } else {
    const auto number = BigEndian(sequence_++);
    std::copy(number.begin(), number.end(), packed_.begin());
    Chunk("fdAT", std::span(packed_).first(packedSize + 4));
  }
  ++frames_;
  // Chunk does not look at what fwrite returns; the stream's error flag stays set and is tested
  // here.
  if (std::ferror(file_.get())) throw CannotWrite(pending_.Path());
}

void ApngWriter::Finish() {
  Chunk("IEND", {});
  errno = 0;
  if (std::fseek(file_.get(), frameCountAt_, SEEK_SET) != 0) throw CannotWrite(pending_.Path());
  Chunk("acTL", AnimationControl(frames_));
  if (std::fflush(file_.get()) != 0 || std::ferror(file_.get())) throw CannotWrite(pending_.Path());
  // release() comes first so that the unique_ptr does not close the file a second time. Closing
  // can still fail, so it is checked before the commit.
  if (std::fclose(file_.release()) != 0) throw CannotWrite(pending_.Path());
  pending_.Commit();
}

void ApngWriter::Chunk(const char type[4], std::span<const std::uint8_t> data) {
  const auto length = BigEndian(static_cast<std::uint32_t>(data.size()));
  std::fwrite(length.data(), 1, length.size(), file_.get());
  std::fwrite(type, 1, 4, file_.get());
  // The checksum covers the type and the data but not the length.
  uLong crc = crc32(0, reinterpret_cast<const Bytef*>(type), 4);
  // An empty span may hold a null pointer, which neither fwrite nor zlib's
  // sum (it restarts on null) may see.
  if (!data.empty()) {
    std::fwrite(data.data(), 1, data.size(), file_.get());
    crc = crc32(crc, data.data(), static_cast<uInt>(data.size()));
  }
  const auto sum = BigEndian(static_cast<std::uint32_t>(crc));
  std::fwrite(sum.data(), 1, sum.size(), file_.get());
}
