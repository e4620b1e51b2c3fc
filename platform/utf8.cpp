/*
 * Decodes one code point per call: ReadLead gives the sequence's length, first bits and smallest
 * allowed value, and TakeCodePoint adds the continuation bytes, checks the total and only then
 * shortens the text.
 */
#include "platform/utf8.h"

namespace platform {
namespace {

struct Lead {
  int length;
  char32_t bits;
  char32_t smallest;  // below this the form is overlong
};

Lead ReadLead(unsigned char byte) {
  if (byte < 0x80) return {1, byte, 0};
  if ((byte & 0xE0) == 0xC0) return {2, byte & 0x1FU, 0x80};
  if ((byte & 0xF0) == 0xE0) return {3, byte & 0x0FU, 0x800};
  if ((byte & 0xF8) == 0xF0) return {4, byte & 0x07U, 0x10000};
  return {0, 0, 0};
}

}  // namespace

// The text must not be empty, since front() is read at once.
char32_t TakeCodePoint(std::string_view& text) {
  const Lead lead = ReadLead(static_cast<unsigned char>(text.front()));
  const auto malformed = [&] {
    text.remove_prefix(1);
    return ReplacementCharacter;
  };
  if (lead.length == 0 || static_cast<std::size_t>(lead.length) > text.size()) return malformed();
  char32_t code = lead.bits;
  for (int i = 1; i < lead.length; ++i) {
    const auto byte = static_cast<unsigned char>(text[static_cast<std::size_t>(i)]);
    if ((byte & 0xC0) != 0x80) return malformed();
    // For E2 82 AC the code goes from 0x2 to 0x82 to 0x20AC.
    code = (code << 6) | (byte & 0x3FU);
  }
  if (code < lead.smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return malformed();
  text.remove_prefix(static_cast<std::size_t>(lead.length));
  return code;
}

}  // namespace platform
