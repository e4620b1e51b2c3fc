// Hostile and odd asset files through the game's own loaders: each one loads
// as what it really is or gives -1, without crashing, leaking or running away
// with memory.
#include <sndfile.h>
#include <zlib.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <string>

#include "tests/hostile/bytes.h"
#include "tests/hostile/peak_memory.h"
#include "tests/platform/fixtures.h"

namespace {

// Loads means a handle of 0 or more; Refused means exactly -1, not just some negative number.
enum class Expect { Loads, Refused };

// One case of the table: the bytes are written under the file name, loaded, and the handle
// compared with `expect`. The name appears in the failure message.
struct HostileFile {
  std::string name;
  std::string file;  // the extension decides the loader, as in the game
  Bytes bytes;
  Expect expect;
};

// Memory a single file may cost at most: a picture at the loaders' size limit
// held as decoded rows, pixels and sprite.
constexpr long MaxCostPerFileMb = 300;
// Above MaxCostPerFileMb on purpose: a loader that keeps the whole inflated output fails the
// memory check even if it returns the right handle.
constexpr std::uint64_t BombBytes = 512ULL << 20;

// ---- PNG --------------------------------------------------------------------

Bytes PngChunk(const char* type, const Bytes& data) {
  Bytes chunk;
  PutBigEndian32(chunk, static_cast<std::uint32_t>(data.size()));
  // The checksum covers the type and the data but not the length, so its start is marked after the
  // length is written.
  const std::size_t typeAt = chunk.size();
  PutTag(chunk, type);
  chunk.insert(chunk.end(), data.begin(), data.end());
  const auto crc = crc32(0, chunk.data() + typeAt, static_cast<uInt>(chunk.size() - typeAt));
  PutBigEndian32(chunk, static_cast<std::uint32_t>(crc));
  return chunk;
}

// A PNG of 8-bit RGBA with these chunks between the header and the end.
Bytes PngWith(std::uint32_t width, std::uint32_t height, const std::vector<Bytes>& chunks) {
  Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Bytes header;
  PutBigEndian32(header, width);
  PutBigEndian32(header, height);
  // Bit depth 8, colour type 6 (RGBA), then the standard compression and filter methods and no
  // interlacing.
  header.insert(header.end(), {8, 6, 0, 0, 0});
  Append(png, PngChunk("IHDR", header));
  for (const Bytes& chunk : chunks) Append(png, chunk);
  Append(png, PngChunk("IEND", {}));
  return png;
}

// A keyword chunk (zTXt, iCCP) whose compressed text inflates to BombBytes.
Bytes KeywordBomb(const char* type, const std::string& keyword) {
  // zTXt and iCCP share this layout: keyword, zero byte, method byte, zlib stream. That is why one
  // builder serves both.
  Bytes data(keyword.begin(), keyword.end());
  data.insert(data.end(), {0, 0});  // keyword end, deflate
  Append(data, ZeroBomb(BombBytes));
  return PngChunk(type, data);
}

// Six pixels for 3 x 2, small enough to try a cut at each length.
Bytes TinyPng() { return EncodePng(PngKind::Rgba, 3, 2, std::vector<std::uint32_t>(6, 0xFF336699U)); }

void AddPngCases(std::vector<HostileFile>& cases) {
  cases.push_back({"empty png", "x.png", {}, Expect::Refused});
  const Bytes good = TinyPng();
  // Runs from 1 byte to one short of the whole, so a file lacking just the last byte of its IEND
  // checksum must be refused too.
  for (std::size_t cut = 1; cut < good.size(); ++cut) {
    cases.push_back({"png cut at " + std::to_string(cut), "x.png", Prefix(good, cut), Expect::Refused});
  }
  cases.push_back({"ogg named .png", "x.png", EncodeVorbis(1, 22050, 2205), Expect::Refused});
  cases.push_back({"png of 0 x 0", "x.png", PngWith(0, 0, {}), Expect::Refused});
  cases.push_back({"png declaring 100000 x 100000", "x.png", PngWith(100000, 100000, {}), Expect::Refused});
  // The zlib stream itself is valid; it is the amount that is wrong. 4096 rows of a filter byte
  // and 4 x 4096 bytes need 67,112,960 bytes, and 10 arrive.
  cases.push_back({"png declaring 4096 x 4096 with 10 bytes of pixels", "x.png",
                   PngWith(4096, 4096, {PngChunk("IDAT", ZeroBomb(10))}), Expect::Refused});
  // 16 x 16 RGBA needs 16 x 65 = 1,040 bytes, so nearly all of the 512 MB is surplus. The picture
  // must load without that surplus being held in memory.
  cases.push_back({"png whose pixels inflate to 512 MB", "x.png",
                   PngWith(16, 16, {PngChunk("IDAT", ZeroBomb(BombBytes))}), Expect::Loads});
  // The pixel data is exactly right here: 16 rows of one filter byte and 64 bytes of pixels. Only
  // the text chunk is oversized, and it must not cost the picture its load.
  cases.push_back({"png with a zTXt inflating to 512 MB", "x.png",
                   PngWith(16, 16, {KeywordBomb("zTXt", "Comment"), PngChunk("IDAT", ZeroBomb(16 * 65))}),
                   Expect::Loads});
  cases.push_back({"png with an iCCP inflating to 512 MB", "x.png",
                   PngWith(16, 16, {KeywordBomb("iCCP", "icc"), PngChunk("IDAT", ZeroBomb(16 * 65))}), Expect::Loads});
}

// ---- RIFF WAVE --------------------------------------------------------------

constexpr std::size_t RiffSizeAt = 4;
// These offsets hold for the plain header only: fmt chunk at 12 with a 16-byte body from 20, data
// chunk at 36, samples from 44.
constexpr std::size_t FmtSizeAt = 16;
constexpr std::size_t ChannelsAt = 22;
constexpr std::size_t RateAt = 24;
constexpr std::size_t BitsAt = 34;
constexpr std::size_t DataSizeAt = 40;
constexpr std::size_t WaveHeaderSize = 44;

// Writes the low byte first, as RIFF does: 0xFFFFFFF0 is stored as F0 FF FF FF. The bytes come by
// value, so the caller's good file stays intact for the next case.
Bytes Patched32(Bytes bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
  return bytes;
}

Bytes Patched16(Bytes bytes, std::size_t at, std::uint16_t value) {
  bytes[at] = static_cast<std::uint8_t>(value);
  bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
  return bytes;
}

// RIFF header, then `before`, then the fmt and data chunks of `wave`.
Bytes WithChunkFirst(const Bytes& wave, const Bytes& before) {
  // The first 12 bytes are "RIFF", the size and "WAVE". The size is not raised for the inserted
  // chunk.
  Bytes out = Prefix(wave, 12);
  Append(out, before);
  out.insert(out.end(), wave.begin() + 12, wave.end());
  return out;
}

// Swaps the two chunks: bytes 12 to 35 are the fmt chunk (8 of header, 16 of body), and the data
// chunk runs from 36 to the end.
Bytes DataBeforeFmt(const Bytes& wave) {
  Bytes out = Prefix(wave, 12);
  out.insert(out.end(), wave.begin() + 36, wave.end());
  out.insert(out.end(), wave.begin() + 12, wave.begin() + 36);
  return out;
}

// Encodes a mono float file of the right length, then overwrites its samples in place, which lets
// bit patterns such as NaN reach the file unchanged. memcpy keeps the host's byte order, so this
// relies on a little-endian machine.
Bytes FloatWave(std::initializer_list<float> samples) {
  Bytes wave = EncodeWave({32, 1, 22050, static_cast<int>(samples.size()), true});
  std::size_t at = WaveHeaderSize;
  for (const float value : samples) {
    std::memcpy(&wave[at], &value, sizeof value);
    at += sizeof value;
  }
  return wave;
}

void AddWaveCases(std::vector<HostileFile>& cases) {
  const WaveShape shape{16, 2, 44100, 300, false};
  const Bytes good = EncodeWave(shape);
  cases.push_back({"empty wave", "x.wav", {}, Expect::Refused});
  // Two channels of 16 bits.
  const std::size_t frameBytes = 4;
  for (const std::size_t cut : {4UL, 8UL, 12UL, 20UL, 36UL, 40UL, 44UL, 46UL, 48UL, 49UL, 600UL, good.size() - 1}) {
    // A cut file loads once one whole frame follows the header: 44 has no sound and 46 half a
    // frame, so both are refused, while 48 holds one frame and loads. 49 loads too, with one stray
    // byte after that frame.
    const Expect expect = cut >= WaveHeaderSize + frameBytes ? Expect::Loads : Expect::Refused;
    cases.push_back({"wave cut at " + std::to_string(cut), "x.wav", Prefix(good, cut), expect});
  }
  const std::uint32_t huge = 0xFFFFFFFFU;
  // Both sizes claim far more than the file holds, yet the sound is all there, so this must load,
  // unlike the oversized fmt and LIST chunks below.
  cases.push_back({"wave with streaming sizes 0xFFFFFFFF", "x.wav",
                   Patched32(Patched32(good, RiffSizeAt, huge), DataSizeAt, huge), Expect::Loads});
  // huge - 15 is 0xFFFFFFF0, an even size, so chunk padding plays no part in the case.
  cases.push_back({"wave whose fmt claims 4 GB", "x.wav", Patched32(good, FmtSizeAt, huge - 15), Expect::Refused});
  // The four bytes after the tag are the size 0xFFFFFFFE, low byte first. Skipping that much leads
  // past the end of the file, so the fmt chunk behind it is out of reach.
  cases.push_back({"wave with a LIST claiming 4 GB first", "x.wav",
                   WithChunkFirst(good, {'L', 'I', 'S', 'T', 0xFE, 0xFF, 0xFF, 0xFF}), Expect::Refused});
  // Two bytes have room for the format tag alone, not for channels, rate or sample size.
  cases.push_back({"wave whose fmt claims 2 bytes", "x.wav", Patched32(good, FmtSizeAt, 2), Expect::Refused});
  // libsndfile wants the format before the sound, as the RIFF WAVE rules have it.
  cases.push_back({"wave with data before fmt", "x.wav", DataBeforeFmt(good), Expect::Refused});
  cases.push_back({"wave of 65535 channels", "x.wav", Patched16(good, ChannelsAt, 0xFFFF), Expect::Refused});
  cases.push_back({"wave at 4 GHz", "x.wav", Patched32(good, RateAt, huge), Expect::Refused});
  cases.push_back({"wave of 0-bit samples", "x.wav", Patched16(good, BitsAt, 0), Expect::Refused});
  // 20 is where the fmt body starts, with its format tag. 0xFFFE marks the extensible form, which
  // keeps its real format in an extension that a 16-byte body has no room for.
  cases.push_back({"extensible wave with a short fmt", "x.wav", Patched16(Patched32(good, FmtSizeAt, 16), 20, 0xFFFE),
                   Expect::Refused});
  cases.push_back({"8-bit mono 22050 Hz wave", "x.wav", EncodeWave({8, 1, 22050, 2205, false}), Expect::Loads});
  cases.push_back({"24-bit stereo wave", "x.wav", EncodeWave({24, 2, 44100, 441, false}), Expect::Loads});
  cases.push_back({"float mono 22050 Hz wave", "x.wav", EncodeWave({32, 1, 22050, 2205, true}), Expect::Loads});
  const float inf = std::numeric_limits<float>::infinity();
  // 0.5 is the one ordinary sample; the others are not finite or far outside -1 to 1. The case
  // asks for a handle only and checks nothing about the resulting sound.
  cases.push_back({"float wave of NaN, infinities and overs", "x.wav",
                   FloatWave({std::nanf(""), inf, -inf, 1e30F, -1e30F, 0.5F}), Expect::Loads});
  cases.push_back({"png named .wav", "x.wav", TinyPng(), Expect::Refused});
  // The game tells sounds apart by their content, not their names.
  cases.push_back({"wave named .ogg", "x.ogg", good, Expect::Loads});
}

// ---- Ogg Vorbis -------------------------------------------------------------

void AddVorbisCases(std::vector<HostileFile>& cases) {
  const Bytes good = EncodeVorbis(2, 44100, 44100 / 4);
  // The dividing line for the cuts below: a cut exactly here keeps all the header pages but no
  // audio and is refused, while one 100 bytes later ends inside the audio and must load.
  const std::size_t audioAt = VorbisAudioOffset(good);
  cases.push_back({"empty ogg", "x.ogg", {}, Expect::Refused});
  for (const std::size_t cut :
       {4UL, 27UL, 28UL, 58UL, audioAt - 1, audioAt, audioAt + 100, good.size() / 2, good.size() - 1}) {
    // A cut stream plays the audio it still holds; one cut before any audio is refused.
    const Expect expect = cut > audioAt ? Expect::Loads : Expect::Refused;
    cases.push_back({"ogg cut at " + std::to_string(cut), "x.ogg", Prefix(good, cut), expect});
  }
  Bytes garbage{'O', 'g', 'g', 'S'};
  // A fixed formula, so a failure can be repeated. Without the shifted term the bytes would recur
  // every 256.
  for (int i = 0; i < 4000; ++i) garbage.push_back(static_cast<std::uint8_t>(i * 37 + (i >> 3)));
  cases.push_back({"ogg capture pattern then garbage", "x.ogg", garbage, Expect::Refused});
  Bytes scrambledHeaders = good;
  // Starts past the first page's 27-byte header, so the capture pattern survives. The checksums
  // are left as they were and no longer match, unlike in the cases built with PatchedOggByte.
  for (std::size_t i = 40; i < audioAt; i += 7) scrambledHeaders[i] ^= 0x5A;
  cases.push_back({"ogg with scrambled headers", "x.ogg", scrambledHeaders, Expect::Refused});
  cases.push_back({"ogg named .wav", "x.wav", good, Expect::Loads});
  // Found by fuzzing: a second link whose setup header is damaged once made
  // the reader leak. The first link still plays.
  cases.push_back({"ogg chained to a link with a damaged setup header", "x.ogg",
                   ChainWithDamagedSecondLink(EncodeVorbis(1, 22050, 2205)), Expect::Loads});
}

// ---- The other kinds users drop in: ADPCM, u-law, A-law, 64-bit float, FLAC, Opus ----

constexpr int ToneFrames = 4410;
// Both lie in the fmt chunk: block align at 20 + 12, and samples per block just after the
// extension's size field at 36.
constexpr std::size_t BlockAlignAt = 32;
constexpr std::size_t SamplesPerBlockAt = 38;
// Past the 4-byte marker, the 4-byte block header and 10 bytes of block and frame sizes.
constexpr std::size_t FlacRateAt = 18;          // 20 bits of STREAMINFO from here
// The 20 bits of rate, 3 of channels and 5 of sample depth end halfway through byte 21, where the
// 36-bit total begins.
constexpr std::size_t FlacTotalSamplesAt = 21;  // low 4 bits, then 4 bytes
// 27 bytes of page header, one segment entry, the 8 letters of OpusHead and a version byte come
// before it.
constexpr std::size_t OpusChannelsAt = 37;      // in the first page's OpusHead

// What a reader makes of a file cut at a quarter, at half and one byte short
// of its end, and of one scrambled after its headers. A cut inside the headers
// is always refused.
struct CutOutcomes {
  Expect quarter, half, lastByte, scrambled;
};
constexpr CutOutcomes AllLoad{Expect::Loads, Expect::Loads, Expect::Loads, Expect::Loads};

// `good` must be long enough for a quarter of it to reach past its headers; the cuts at 4 and 30
// stand for those inside them.
void AddCutCases(std::vector<HostileFile>& cases, const std::string& kind, const std::string& file, const Bytes& good,
                 const CutOutcomes& outcomes) {
  // The control: if this fails, the encoder or the loader is at fault, not the cut.
  cases.push_back({kind + " whole", file, good, Expect::Loads});
  const struct {
    std::size_t cut;
    Expect expect;
  } cuts[] = {{4, Expect::Refused},
              {30, Expect::Refused},
              {good.size() / 4, outcomes.quarter},
              {good.size() / 2, outcomes.half},
              {good.size() - 1, outcomes.lastByte}};
  for (const auto& c : cuts)
    cases.push_back({kind + " cut at " + std::to_string(c.cut), file, Prefix(good, c.cut), c.expect});
  Bytes scrambled = good;
  // Starts a third of the way in, so the headers must end before that. XOR with a nonzero value
  // changes each byte it touches.
  for (std::size_t i = scrambled.size() / 3; i < scrambled.size(); i += 5) scrambled[i] ^= 0xA5;
  cases.push_back({kind + " scrambled after its headers", file, scrambled, outcomes.scrambled});
}

void AddOtherKindCases(std::vector<HostileFile>& cases) {
  // The block codecs are refused where a cut leaves no whole block.
  const struct {
    const char* kind;
    int format;
    CutOutcomes outcomes;
  } waves[] = {
      {"IMA ADPCM wave", SF_FORMAT_WAV | SF_FORMAT_IMA_ADPCM, AllLoad},
      {"MS ADPCM wave",
       SF_FORMAT_WAV | SF_FORMAT_MS_ADPCM,
       {Expect::Refused, Expect::Loads, Expect::Loads, Expect::Loads}},
      {"u-law wave", SF_FORMAT_WAV | SF_FORMAT_ULAW, AllLoad},
      {"A-law wave", SF_FORMAT_WAV | SF_FORMAT_ALAW, AllLoad},
      {"64-bit float wave", SF_FORMAT_WAV | SF_FORMAT_DOUBLE, AllLoad},
  };
  // The tables give the outcomes by codec; channels, rate and length are the same for the five
  // kinds.
  for (const auto& wave : waves) {
    AddCutCases(cases, wave.kind, "x.wav", EncodeTone(wave.format, 2, 22050, ToneFrames), wave.outcomes);
  }
  const Bytes ima = EncodeTone(SF_FORMAT_WAV | SF_FORMAT_IMA_ADPCM, 1, 8000, ToneFrames);
  // Only the header field changes. The sound data stays good, so the refusal has to come from
  // checking the block size.
  cases.push_back({"IMA ADPCM wave with blocks of 0 bytes", "x.wav", Patched16(ima, BlockAlignAt, 0), Expect::Refused});
  cases.push_back({"IMA ADPCM wave with 65535 samples a block", "x.wav", Patched16(ima, SamplesPerBlockAt, 0xFFFF),
                   Expect::Refused});
  const Bytes ms = EncodeTone(SF_FORMAT_WAV | SF_FORMAT_MS_ADPCM, 1, 8000, ToneFrames);
  cases.push_back(
      {"MS ADPCM wave with blocks of 65535 bytes", "x.wav", Patched16(ms, BlockAlignAt, 0xFFFF), Expect::Refused});

  const Bytes flac = EncodeTone(SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 2, 44100, ToneFrames);
  // A FLAC file is expected to survive the loss of its last byte, but neither the larger cuts nor
  // the scrambling.
  AddCutCases(cases, "flac", "x.flac", flac, {Expect::Refused, Expect::Refused, Expect::Loads, Expect::Refused});
  Bytes flacAtZeroHz = flac;
  flacAtZeroHz[FlacRateAt] = 0;
  flacAtZeroHz[FlacRateAt + 1] = 0;
  // The rate ends in the high half of this byte. The mask keeps the low half, which holds the
  // channel count and the top bit of the sample depth.
  flacAtZeroHz[FlacRateAt + 2] &= 0x0F;
  cases.push_back({"flac at 0 Hz", "x.flac", flacAtZeroHz, Expect::Refused});
  Bytes flacLying = flac;
  // Sets all 36 bits of the total, which gives 2^36 - 1 frames. OR leaves the high half of the
  // first byte alone, as it belongs to the sample depth.
  flacLying[FlacTotalSamplesAt] |= 0x0F;
  for (std::size_t i = 1; i <= 4; ++i) flacLying[FlacTotalSamplesAt + i] = 0xFF;
  cases.push_back({"flac claiming 2^36 frames", "x.flac", flacLying, Expect::Refused});

  const Bytes opus = EncodeTone(SF_FORMAT_OGG | SF_FORMAT_OPUS, 2, 48000, ToneFrames);
  // Stricter than Vorbis: an Opus file one byte short is refused, where the Vorbis one still
  // loads.
  AddCutCases(cases, "opus", "x.ogg", opus, {Expect::Refused, Expect::Refused, Expect::Refused, Expect::Refused});
  // The page checksum is made valid again, so the channel count itself must cause the refusal.
  cases.push_back({"opus of 0 channels", "x.ogg", PatchedOggByte(opus, OpusChannelsAt, 0), Expect::Refused});
  cases.push_back({"opus of 255 channels", "x.ogg", PatchedOggByte(opus, OpusChannelsAt, 255), Expect::Refused});
}

std::vector<HostileFile> HostileFiles() {
  std::vector<HostileFile> cases;
  AddPngCases(cases);
  AddWaveCases(cases);
  AddVorbisCases(cases);
  AddOtherKindCases(cases);
  return cases;
}

// A name that does not end in .png goes to the sound loader, so x.wav, x.ogg and x.flac all take
// the same path.
int Load(const std::string& path) {
  if (path.ends_with(".png")) return LoadImageFile(path.c_str(), 0);
  return LoadSoundFile(path.c_str(), 1, -1);
}

class HostileFileTest : public HeadlessTest {};

// The checks are EXPECT, not ASSERT, so one bad file does not stop the rest; the trace names the
// case that failed.
TEST_F(HostileFileTest, LoadsOrRefusesWithinBoundedMemory) {
  for (const HostileFile& c : HostileFiles()) {
    SCOPED_TRACE(c.name);
    const std::string path = WriteFile(c.file, c.bytes);
    // Comes after the file is written and just before the load, so that each file is measured on
    // its own.
    ResetPeakMemory();
    const int handle = Load(path);
    switch (c.expect) {
      case Expect::Loads: EXPECT_GE(handle, 0); break;
      case Expect::Refused: EXPECT_EQ(handle, -1); break;
    }
    // Holds for refused files as well: giving -1 after using too much memory is still a failure.
    EXPECT_LT(PeakGrowthMb(), MaxCostPerFileMb);
  }
}

}  // namespace
