/*
 * Converts between UTF-8 text and filesystem paths by way of char8_t, and opens files through that
 * conversion on Windows.
 */
#include "platform/path_text.h"

#include <string>

namespace platform {

std::filesystem::path PathFromUtf8(std::string_view text) {
  return std::u8string_view(reinterpret_cast<const char8_t*>(text.data()), text.size());
}

std::string Utf8FromPath(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return {text.begin(), text.end()};
}

std::FILE* OpenFile(const char* path, const char* mode) {
#ifdef _WIN32
  // _wfopen wants a wide mode too; mode letters are ASCII, so widening each char is enough.
  const std::wstring wideMode(mode, mode + std::char_traits<char>::length(mode));
  return _wfopen(PathFromUtf8(path).c_str(), wideMode.c_str());
#else
  return std::fopen(path, mode);
#endif
}

}  // namespace platform
