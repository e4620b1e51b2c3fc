// Finding the font file through fontconfig.
#pragma once

#include <optional>
#include <string>

namespace platform {

// IPA Gothic if installed, else any monospace face for Japanese; nothing when
// neither exists. Reads the fontconfig setup afresh (FONTCONFIG_FILE included).
std::optional<std::string> FindFontFile();

// The file of the face of exactly this family; nothing when not installed.
std::optional<std::string> FindFamilyFile(const char* family);

}  // namespace platform
