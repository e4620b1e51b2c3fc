/*
 * Converts UTF-8 to wide text in two passes: the first call only measures, the second fills a
 * string of that length.
 */
#include "platform/windows/wide_text.h"

#include <windows.h>

namespace platform {

std::wstring WideFromUtf8(std::string_view text) {
  const int bytes = static_cast<int>(text.size());
  const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), bytes, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), bytes, wide.data(), length);
  return wide;
}

}  // namespace platform
