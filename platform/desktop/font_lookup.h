// Finding the font file through fontconfig.
#pragma once

#include <optional>
#include <string>

namespace platform {

// The face of this family if installed, else the face that fontconfig gives
// for the fallback pattern when it covers the languages the pattern asks for
// (as "monospace:lang=ja" asks for Japanese); nothing when neither exists or
// both are empty. Reads the fontconfig setup afresh (FONTCONFIG_FILE included).
std::optional<std::string> FindFontFile(const std::string& family, const std::string& fallback);

// The file of the face of exactly this family; nothing when not installed.
std::optional<std::string> FindFamilyFile(const char* family);

}  // namespace platform
