// Paths as UTF-8 text: every path the program takes from a command line or a
// setting, and every path it prints, passes through here. A path made from
// narrow text is read in the ANSI code page on Windows, where a folder named
// in Japanese then goes missing; char8_t text is UTF-8 on every system.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

std::filesystem::path PathFromUtf8(std::string_view text);
std::string Utf8FromPath(const std::filesystem::path& path);

// std::fopen for a path given as UTF-8 text (the wide call on Windows).
std::FILE* OpenFile(const char* path, const char* mode);

}  // namespace platform
