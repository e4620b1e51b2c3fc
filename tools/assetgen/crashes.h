// The four capture sounds: short impacts, as Ogg Vorbis files.
#pragma once

#include <filesystem>

namespace assetgen {

void WriteCrashes(const std::filesystem::path& dataDir);

}  // namespace assetgen
