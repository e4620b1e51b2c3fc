// UTF-8 decoding that never reads past the text and never trusts it.
#pragma once

#include <string_view>

namespace platform {

constexpr char32_t ReplacementCharacter = 0xFFFD;

// The code point at the front of text, which is advanced past it. A
// malformed sequence (stray or missing continuation byte, overlong form,
// surrogate, beyond U+10FFFF) gives ReplacementCharacter and skips one byte.
char32_t TakeCodePoint(std::string_view& text);

}  // namespace platform
