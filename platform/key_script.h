// Scripted keys, the same text for the headless lab and the web page:
// one event a line, "FRAME KEY down" or "FRAME KEY up", where FRAME counts
// the frames of the loop from 0 and KEY is enter, escape, up, down, left,
// right or f11. The event takes effect before that frame runs. Blank lines
// and lines starting with # are ignored.
#pragma once

#include <stdexcept>
#include <string_view>
#include <vector>

namespace platform {

struct ScriptedKey {
  int frame = 0;
  int code = 0;  // DirectInput code
  bool down = false;
};

// Events in frame order; events of one frame keep their order in the text.
struct KeyScript {
  std::vector<ScriptedKey> events;
};

// Thrown with "line N: what is wrong".
class KeyScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

KeyScript ParseKeyScript(std::string_view text);

// Sets the keys that the script changes before `frame`.
void ApplyKeyScript(const KeyScript& script, int frame);

}  // namespace platform
