// Any bytes as a key script (the lab's play --script, the web page's script):
// read, or refused naming its line and why.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/key_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  const auto script = platform::ParseKeyScript({reinterpret_cast<const char*>(data), size}, error);
  if (script) {
    // Events in frame order, each a key the script may name.
    int frame = 0;
    for (const platform::ScriptedKey& event : script->events) {
      if (event.frame < frame || event.code <= 0 || event.code > 0xFF) __builtin_trap();
      frame = event.frame;
    }
    return 0;
  }
  // "line N: why"
  const std::size_t colon = error.find(": ");
  if (!error.starts_with("line ") || colon == std::string::npos || colon <= 5 || error.size() <= colon + 2) {
    __builtin_trap();
  }
  if (error.substr(5, colon - 5).find_first_not_of("0123456789") != std::string::npos) __builtin_trap();
  return 0;
}
