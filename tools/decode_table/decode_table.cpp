/*
 * Turns files into lines of text that can be compared between systems. DecodeTable gathers the
 * files by name, reads each one whole and passes its bytes to DecodeLine, which picks the picture
 * or the sound path by the name's ending; both reduce what was decoded to a digest. Deviate
 * measures two sounds sample by sample instead, for results that are close but not equal, and
 * DeviationLine puts that into words.
 */
#include "tools/decode_table/decode_table.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <vector>

#include "platform/path_text.h"
#include "platform/png.h"
#include "platform/sound_decode.h"

namespace {

// Compared exactly, so a file ending in .PNG is left out of the table.
constexpr std::array DecodedExtensions{".png", ".wav", ".ogg", ".opus", ".flac", ".aiff"};

// FNV-1a, 64 bits, over each value's bytes from the lowest.
template <class Value>
std::string Digest(std::span<const Value> values) {
  std::uint64_t hash = 0xCBF29CE484222325U;
  for (const Value value : values) {
    // Goes through the unsigned type of the same width, so a sample of -1 is hashed as the two
    // bytes FF FF.
    const auto bits = static_cast<std::make_unsigned_t<Value>>(value);
    for (std::size_t byte = 0; byte < sizeof(Value); ++byte) {
      hash = (hash ^ ((bits >> (8 * byte)) & 0xFFU)) * 0x100000001B3U;
    }
  }
  // Sixteen digits and the terminating null.
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

std::string PictureLine(const std::string& name, std::span<const std::uint8_t> bytes) {
  const auto image = platform::DecodePng(bytes);
  if (!image) return name + " refused: " + image.failure() + "\n";
  return name + " picture " + std::to_string(image->width) + "x" + std::to_string(image->height) + " " +
         Digest<std::uint32_t>(image->pixels) + "\n";
}

std::string SoundLine(const std::string& name, std::span<const std::uint8_t> bytes) {
  // The probe comes first because it can say why a sound is refused; a failed decode yields only
  // the general text.
  const platform::SoundProbe probe = platform::ProbeSound(bytes);
  if (!probe.refusal.empty()) return name + " refused: " + probe.refusal + "\n";
  const auto stereo = platform::DecodeForMixer(bytes);
  if (!stereo) return name + " refused: " + platform::UndecodableSound + "\n";
  return name + " sound " + std::to_string(stereo->size() / platform::MixChannels) + " " +
         Digest<std::int16_t>(*stereo) + "\n";
}

}  // namespace

std::string DecodeLine(const std::string& name, std::span<const std::uint8_t> bytes) {
  return name.ends_with(".png") ? PictureLine(name, bytes) : SoundLine(name, bytes);
}

std::string DecodeTable(std::span<const std::filesystem::path> folders) {
  // The map sorts by file name, whatever order the directories are listed in. When two folders
  // hold the same name, emplace keeps the file from the earlier folder.
  std::map<std::string, std::filesystem::path> files;
  for (const auto& folder : folders) {
    // With an error code the iterator does not throw on a folder it cannot open, which then adds
    // no lines.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
      const std::string extension = platform::Utf8FromPath(entry.path().extension());
      if (std::find(DecodedExtensions.begin(), DecodedExtensions.end(), extension) == DecodedExtensions.end()) continue;
      files.emplace(platform::Utf8FromPath(entry.path().filename()), entry.path());
    }
  }
  std::string table;
  for (const auto& [name, path] : files) {
    std::ifstream file(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
    table += DecodeLine(name, bytes);
  }
  return table;
}

std::optional<Deviation> Deviate(std::span<const std::uint8_t> bytes, std::span<const std::uint8_t> reference) {
  // A reference at the mix rate in 16-bit stereo decodes to its own samples.
  const auto decoded = platform::DecodeForMixer(bytes);
  const auto expected = platform::DecodeForMixer(reference);
  if (!decoded || !expected) return std::nullopt;
  Deviation deviation{0, 0, std::max(decoded->size(), expected->size())};
  for (std::size_t i = 0; i < deviation.samples; ++i) {
    // 65535 is the distance from -32768 to 32767. The length tests come first, so neither sound is
    // read past its end.
    const int apart = i < decoded->size() && i < expected->size() ? std::abs((*decoded)[i] - (*expected)[i]) : 65535;
    deviation.most = std::max(deviation.most, apart);
    if (apart != 0) ++deviation.differing;
  }
  return deviation;
}

std::string DeviationLine(const std::string& name, std::span<const std::uint8_t> bytes,
                          std::span<const std::uint8_t> reference) {
  const auto deviation = Deviate(bytes, reference);
  // Deviate gives the same empty result whichever side failed, so the sound is decoded once more
  // to tell which.
  if (!deviation) return name + " deviates: " + (platform::DecodeForMixer(bytes) ? "no reference" : "no sound") + "\n";
  return name + " deviates by at most " + std::to_string(deviation->most) + " in " +
         std::to_string(deviation->differing) + " of " + std::to_string(deviation->samples) + " samples\n";
}
