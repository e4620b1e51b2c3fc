// The countdown pictures 3, 2, 1 and GO: big outlined figures with alpha.
#pragma once

#include <filesystem>

#include "tools/assetgen/font.h"

namespace assetgen {

void WriteCountdown(const Font& font, const std::filesystem::path& dataDir);

}  // namespace assetgen
