// Scripted keys, the same text for the headless lab and the web page:
// one event a line, "FRAME KEY down" or "FRAME KEY up", where FRAME counts
// the frames of the loop from 0 and KEY is enter, escape, up, down, left,
// right, f11, p, space, f or tab. The event takes effect before that frame runs. Blank lines
// and lines starting with # are ignored.
#pragma once

#include <optional>
#include <string>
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

// The script; nothing for a faulty one, with `error` set to "line N: what is
// wrong". No exceptions: in the web build a throw could not be caught across
// the frame loop's yields.
std::optional<KeyScript> ParseKeyScript(std::string_view text, std::string& error);

// Sets the keys that the script changes before `frame`.
void ApplyKeyScript(const KeyScript& script, int frame);

}  // namespace platform
