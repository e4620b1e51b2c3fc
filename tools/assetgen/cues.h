// The cue sounds: countdown beep, GO beep and cursor click, as WAVE files.
#pragma once

#include <filesystem>

namespace assetgen {

void WriteCues(const std::filesystem::path& dataDir);

}  // namespace assetgen
