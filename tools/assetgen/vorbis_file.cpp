/*
 * Encodes samples to an Ogg Vorbis file by driving libvorbis and libogg directly. Samples go into
 * the analysis state, come out as blocks, become packets and are gathered into pages, which are
 * written as they fill. The calls have a fixed order: headers, then audio pieces, then one empty
 * piece that marks the end, then a flush.
 */
#include "tools/assetgen/vorbis_file.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string>

namespace assetgen {
namespace {

constexpr int FramesPerWrite = 1024;

// The encoder's C state, released in reverse order of creation.
class Encoder {
 public:
  Encoder(int channels, int sampleRate, std::uint32_t serial) {
    vorbis_info_init(&info_);
    if (vorbis_encode_init_vbr(&info_, channels, sampleRate, VorbisQuality) != 0) {
      // A constructor that throws gets no destructor call, so the one part already set up is
      // released here.
      vorbis_info_clear(&info_);
      throw std::runtime_error("vorbis encoder refuses these settings");
    }
    vorbis_comment_init(&comment_);
    vorbis_analysis_init(&dsp_, &info_);
    vorbis_block_init(&dsp_, &block_);
    ogg_stream_init(&stream_, static_cast<int>(serial));
  }
  ~Encoder() {
    ogg_stream_clear(&stream_);
    vorbis_block_clear(&block_);
    vorbis_dsp_clear(&dsp_);
    vorbis_comment_clear(&comment_);
    vorbis_info_clear(&info_);
  }
  // The C structs point at one another, dsp_ at info_ and block_ at dsp_, so a copy would refer to
  // the original's members and release them twice.
  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;

  void WriteHeaders(std::ofstream& out) {
    ogg_packet id, comments, codebooks;
    vorbis_analysis_headerout(&dsp_, &comment_, &id, &comments, &codebooks);
    ogg_stream_packetin(&stream_, &id);
    ogg_stream_packetin(&stream_, &comments);
    ogg_stream_packetin(&stream_, &codebooks);
    // The audio must start on a page of its own.
    while (ogg_stream_flush(&stream_, &page_) != 0) WritePage(out);
  }

  // Feeds frames (none marks the end) and writes every page that is ready.
  void Encode(std::ofstream& out, std::span<const float> interleaved, int channels) {
    const int frames = static_cast<int>(interleaved.size()) / channels;
    if (frames > 0) {
      // libvorbis wants one array per channel, so the samples are separated: in stereo, frame 3 of
      // channel 1 comes from index 3 * 2 + 1 = 7.
      float** buffer = vorbis_analysis_buffer(&dsp_, frames);
      for (int f = 0; f < frames; ++f) {
        for (int c = 0; c < channels; ++c) buffer[c][f] = interleaved[static_cast<std::size_t>(f) * channels + c];
      }
    }
    // A count of 0 tells the encoder that the stream is over, so an empty piece may be passed only
    // once, after the last samples.
    vorbis_analysis_wrote(&dsp_, frames);
    // One piece may complete no block or several, so blocks, packets and pages are each drained
    // until none is ready.
    while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
      vorbis_analysis(&block_, nullptr);
      vorbis_bitrate_addblock(&block_);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp_, &packet) == 1) {
        ogg_stream_packetin(&stream_, &packet);
        while (ogg_stream_pageout(&stream_, &page_) != 0) WritePage(out);
      }
    }
  }

  void Finish(std::ofstream& out) {
    while (ogg_stream_flush(&stream_, &page_) != 0) WritePage(out);
  }

 private:
  void WritePage(std::ofstream& out) {
    // The page's pointers lead into the stream's own buffers, so it is written before the next
    // call on the stream.
    out.write(reinterpret_cast<const char*>(page_.header), page_.header_len);
    out.write(reinterpret_cast<const char*>(page_.body), page_.body_len);
  }

  vorbis_info info_;
  vorbis_comment comment_;
  vorbis_dsp_state dsp_;
  vorbis_block block_;
  ogg_stream_state stream_;
  ogg_page page_;
};

}  // namespace

void WriteVorbis(const std::filesystem::path& path, std::span<const float> interleaved, int channels, int sampleRate,
                 std::uint32_t serial) {
  std::ofstream out(path, std::ios::binary);
  Encoder encoder(channels, sampleRate, serial);
  encoder.WriteHeaders(out);
  const std::size_t chunk = static_cast<std::size_t>(FramesPerWrite) * channels;
  // 2500 frames go in as 1024, 1024 and 452. With no samples the loop is skipped and just the
  // headers and the end mark are encoded.
  for (std::size_t at = 0; at < interleaved.size(); at += chunk) {
    encoder.Encode(out, interleaved.subspan(at, std::min(chunk, interleaved.size() - at)), channels);
  }
  encoder.Encode(out, {}, channels);
  encoder.Finish(out);
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace assetgen
