#include "tools/lab/file_check.h"

#include <cstring>

#include "platform/backend.h"
#include "platform/file_bytes.h"
#include "platform/sound_file.h"
#include "platform/sprites.h"

namespace {

constexpr std::uint8_t PngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

bool IsPng(const std::vector<std::uint8_t>& bytes) {
  return bytes.size() >= sizeof PngSignature && std::memcmp(bytes.data(), PngSignature, sizeof PngSignature) == 0;
}

}  // namespace

DecodedFile DecodeGameFile(const std::filesystem::path& path) {
  const std::string name = path.string();
  if (!std::filesystem::exists(path)) return Refusal{"missing"};
  const auto bytes = platform::ReadFileBytes(name.c_str());
  if (!bytes) return Refusal{"cannot be read, or larger than 256 MB"};
  if (IsPng(*bytes)) {
    auto image = platform::DecodePng(*bytes);
    if (!image) return Refusal{"a damaged PNG, or one wider or taller than 4096 pixels"};
    return std::move(*image);
  }
  const platform::SoundProbe probe = platform::ProbeSound(*bytes);
  if (probe.refusal != nullptr) return Refusal{probe.refusal};
  auto stereo = platform::DecodeForMixer(*bytes);
  if (!stereo) return Refusal{"its sound does not decode"};
  return DecodedSound{std::move(*stereo), probe.shape.rate, probe.shape.channels};
}

platform::Image ApplyColorKey(platform::Image image) {
  for (std::uint32_t& pixel : image.pixels) {
    if (platform::IsKeyed(pixel, GameColorKey)) pixel = 0;
  }
  return image;
}
