// What the game makes of one file: a picture under the colour key or a sound
// in the mixer's format, or why the game refuses it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/image.h"
#include "present/asset_files.h"

// The colour key the game sets at start-up, 0x00RRGGBB.
constexpr std::uint32_t GameColorKey =
    (static_cast<std::uint32_t>(ColorKey.red) << 16) | (ColorKey.green << 8) | ColorKey.blue;

struct DecodedSound {
  std::vector<std::int16_t> stereo;  // signed 16 bit at the mix rate
  int fileRate = 0;
  int fileChannels = 0;
};

struct Refusal {
  std::string why;
};

using DecodedFile = std::variant<platform::Image, DecodedSound, Refusal>;

// The file as the game would load it when it is of `kind` (a catalogue
// entry's); of no kind given, a PNG is taken as a picture, anything else as a
// sound, and a file that is neither is refused as what its name says.
DecodedFile DecodeGameFile(const std::string& path, std::optional<AssetKind> kind = std::nullopt);

// The picture with its keyed pixels fully clear, as the game draws it.
platform::Image ApplyColorKey(platform::Image image);
