// decode: what the game makes of one picture or sound file, written out for
// the people who make or replace the game's files.
#include <png.h>
#include <sndfile.h>

#include <bit>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>

#include "platform/path_text.h"
#include "platform/sound_file.h"
#include "tools/lab/command.h"
#include "tools/lab/counted.h"
#include "tools/lab/file_check.h"
#include "tools/lab/options.h"
#include "tools/lab/output_files.h"

namespace {

// Names passed to Options as taking a value; a name in neither this list nor the flags ends in a
// UsageError.
constexpr std::string_view Valued[] = {"--out"};

void PrintHelp(std::FILE* out) {
  std::fputs(
      "murvello-lab decode FILE --out OUT\n"
      "  Writes what the game makes of FILE: a sound as a 16-bit stereo 44,100 Hz\n"
      "  WAVE, exactly as the mixer holds it; a picture (PNG) as a PNG with the\n"
      "  colour key (255, 0, 255) made see-through, as the game draws it.\n"
      "  Exit status 1, with the reason, when the game would refuse FILE.\n"
      "  --out OUT      the file to write\n",
      out);
}

void WriteWave(const std::string& path, const DecodedSound& sound) {
  SF_INFO info{};
  info.samplerate = platform::MixRate;
  info.channels = platform::MixChannels;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  // Successful calls leave errno as it was, so it is cleared here: a value found at the throw was
  // set by the calls below.
  errno = 0;
  // The pointer closes the file on return and on throw alike; after a failed sf_open it is null
  // and the deleter is not run.
  const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file(sf_open(path.c_str(), SFM_WRITE, &info), sf_close);
  // The samples are interleaved and libsndfile counts frames, one sample for each channel: 88,200
  // stereo samples are 44,100 frames.
  const auto frames = static_cast<sf_count_t>(sound.stereo.size() / platform::MixChannels);
  if (!file || sf_writef_short(file.get(), sound.stereo.data(), frames) != frames) throw CannotWrite(path);
}

void WritePng(const std::string& path, const platform::Image& image) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  // 0xAARRGGBB words, in memory order.
  png.format = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
  errno = 0;
  std::FILE* file = platform::OpenFile(path.c_str(), "wb");
  if (file == nullptr) throw CannotWrite(path);
  // The 0 after the file keeps the pixels from being converted to 8 bits, the row stride of 0 says
  // that rows follow each other without padding, and the null pointer stands for the colour map
  // this format doesn't have.
  const bool written = png_image_write_to_stdio(&png, file, 0, image.pixels.data(), 0, nullptr) != 0;
  // fclose comes first in the test so that the file is closed whether or not the write worked; it
  // also flushes, so a disk that fills up only now still counts as a failure.
  if (std::fclose(file) != 0 || !written) {
    // Built before the remove, which may change errno.
    const std::runtime_error failure = CannotWrite(path);
    std::error_code ignored;
    std::filesystem::remove(platform::PathFromUtf8(path), ignored);  // no half-written picture stays
    throw failure;
  }
}

int Run(std::span<const std::string_view> args) {
  // FILE has to come first: "decode --out a.png b.png" is refused here.
  if (args.empty() || args[0].starts_with("--")) throw UsageError("decode needs FILE");
  const std::string file(args[0]);
  const Options options(args.subspan(1), Valued);
  if (!options.Has("--out")) throw UsageError("decode needs --out OUT");
  const std::string out(options.Value("--out"));

  const DecodedFile decoded = DecodeGameFile(file);
  // OUT is opened only by WriteWave and WritePng, so a refused FILE returns before an existing OUT
  // is touched.
  if (const auto* refusal = std::get_if<Refusal>(&decoded)) {
    std::fprintf(stderr, "murvello-lab: %s: refused: %s\n", file.c_str(), refusal->why.c_str());
    return 1;
  }
  if (const auto* sound = std::get_if<DecodedSound>(&decoded)) {
    WriteWave(out, *sound);
    std::printf("%s: sound of %d Hz, %s -> %s: %s at %d Hz, stereo\n", file.c_str(), sound->fileRate,
                Counted(sound->fileChannels, "channel", "channels").c_str(), out.c_str(),
                Frames(static_cast<long long>(sound->stereo.size() / platform::MixChannels)).c_str(),
                platform::MixRate);
    return 0;
  }
  const auto& image = std::get<platform::Image>(decoded);
  // ApplyColorKey works on its own copy, taken by value.
  WritePng(out, ApplyColorKey(image));
  std::printf("%s: picture of %d x %d -> %s\n", file.c_str(), image.width, image.height, out.c_str());
  return 0;
}

}  // namespace

const Command DecodeCommand{"decode", "what the game makes of a picture or sound file", PrintHelp, Run};
