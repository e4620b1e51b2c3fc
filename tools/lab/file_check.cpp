/*
 * Reads a game file whole and turns it into a picture, a sound in the mixer's format, or a refusal
 * that carries the reason. DecodeGameFile chooses between the two decoders by the caller's kind
 * or, without one, by asking AsPicture. The colour key is a separate step: a decoded picture keeps
 * its keyed pixels until the caller passes it to ApplyColorKey.
 */
#include "tools/lab/file_check.h"

#include <cstring>
#include <string_view>

#include "platform/file_bytes.h"
#include "platform/png.h"
#include "platform/sound_decode.h"
#include "platform/sound_file.h"
#include "platform/sprites.h"

namespace {

constexpr std::uint8_t PngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

bool IsPng(const std::vector<std::uint8_t>& bytes) {
  // The size test guards the memcmp against files shorter than the signature.
  return bytes.size() >= sizeof PngSignature && std::memcmp(bytes.data(), PngSignature, sizeof PngSignature) == 0;
}

DecodedFile DecodePicture(const std::vector<std::uint8_t>& bytes) {
  auto image = platform::DecodePng(bytes);
  if (!image) return Refusal{image.failure()};
  return std::move(*image);
}

DecodedFile DecodeSound(const std::vector<std::uint8_t>& bytes) {
  const platform::SoundProbe probe = platform::ProbeSound(bytes);
  if (!probe.refusal.empty()) return Refusal{probe.refusal};
  auto stereo = platform::DecodeForMixer(bytes);
  if (!stereo) return Refusal{platform::UndecodableSound};
  return DecodedSound{std::move(*stereo), probe.shape.rate, probe.shape.channels};
}

// A file of no known kind is what its bytes say, and a broken one is what
// its name says: a picture when *.png, else a sound.
bool AsPicture(std::string_view path, const std::vector<std::uint8_t>& bytes) {
  if (IsPng(bytes)) return true;
  // The name counts only when the sound probe refuses the bytes, so a readable sound called
  // tree.png is still decoded as a sound.
  return path.ends_with(".png") && !platform::ProbeSound(bytes).refusal.empty();
}

}  // namespace

DecodedFile DecodeGameFile(const std::string& path, std::optional<AssetKind> kind) {
  const auto bytes = platform::ReadFileBytes(path.c_str());
  if (!bytes) return Refusal{bytes.failure()};
  const bool picture = kind ? *kind == AssetKind::Image : AsPicture(path, *bytes);
  return picture ? DecodePicture(*bytes) : DecodeSound(*bytes);
}

platform::Image ApplyColorKey(platform::Image image) {
  for (std::uint32_t& pixel : image.pixels) {
    if (platform::IsKeyed(pixel, GameColorKey)) pixel = 0;
  }
  return image;
}
