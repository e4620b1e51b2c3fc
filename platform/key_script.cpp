/*
 * Parses lines of timed key events and replays them into the key state. ParseKeyScript stops at
 * the first faulty line and otherwise sorts the events by frame, the order ApplyKeyScript needs
 * for its binary search. Events apply only when their exact frame is asked for, so a skipped frame
 * loses its events.
 */
#include "platform/key_script.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <string>

#include "platform/key_state.h"

namespace platform {
namespace {

struct KeyName {
  std::string_view name;
  int code;
};

// Names must match exactly, in lower case: "Enter" is unknown.
constexpr KeyName KeyNames[] = {
    {"enter", 0x1C}, {"escape", 0x01}, {"up", 0xC8},    {"down", 0xD0}, {"left", 0xCB}, {"right", 0xCD},
    {"f11", 0x57},   {"p", 0x19},      {"space", 0x39}, {"f", 0x21},    {"tab", 0x0F},
};

// Frames past about a year at 60 per second are surely a typing error.
constexpr int LastFrame = 2'000'000'000;

// The words are views into the line, so its text must outlive them. Counting \r as a blank keeps
// Windows line endings out of the last word.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < line.size()) {
    const std::size_t start = line.find_first_not_of(" \t\r", at);
    if (start == std::string_view::npos) break;
    const std::size_t end = std::min(line.find_first_of(" \t\r", start), line.size());
    words.push_back(line.substr(start, end - start));
    at = end;
  }
  return words;
}

// The event, or what is wrong with it.
std::optional<ScriptedKey> ParseEvent(const std::vector<std::string_view>& words, std::string& error) {
  const auto fail = [&](std::string what) -> std::optional<ScriptedKey> {
    error = std::move(what);
    return std::nullopt;
  };
  if (words.size() != 3) return fail("expected FRAME KEY down|up");
  ScriptedKey event;
  const std::string_view frame = words[0];
  const auto [end, status] = std::from_chars(frame.data(), frame.data() + frame.size(), event.frame);
  // Parsing stops at the first character that is no digit, so "12x" yields 12 with the end short
  // of the word; comparing the ends refuses it.
  if (status != std::errc{} || end != frame.data() + frame.size() || event.frame < 0 || event.frame > LastFrame) {
    return fail("frame \"" + std::string(frame) + "\" is not a number from 0");
  }
  const auto key = std::find_if(std::begin(KeyNames), std::end(KeyNames),
                                [&](const KeyName& known) { return known.name == words[1]; });
  if (key == std::end(KeyNames)) return fail("unknown key \"" + std::string(words[1]) + "\"");
  event.code = key->code;
  if (words[2] != "down" && words[2] != "up") return fail("expected down or up, not \"" + std::string(words[2]) + "\"");
  event.down = words[2] == "down";
  return event;
}

}  // namespace

std::optional<KeyScript> ParseKeyScript(std::string_view text, std::string& error) {
  KeyScript script;
  int lineNumber = 0;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    const std::string_view line = text.substr(0, end);
    // Without a final newline, end is already the text's size, and the limit keeps the removal
    // from passing it.
    text.remove_prefix(std::min(end + 1, text.size()));
    // Counted before blank and comment lines are skipped, so the number in an error is the line's
    // place in the text.
    ++lineNumber;
    const auto words = Words(line);
    if (words.empty() || words[0].starts_with('#')) continue;
    std::string fault;
    const auto event = ParseEvent(words, fault);
    if (!event) {
      error = "line " + std::to_string(lineNumber) + ": " + fault;
      return std::nullopt;
    }
    script.events.push_back(*event);
  }
  // Stability matters for a tap within one frame: if "5 p up" moved ahead of "5 p down", the key
  // would stay held.
  std::stable_sort(script.events.begin(), script.events.end(),
                   [](const ScriptedKey& a, const ScriptedKey& b) { return a.frame < b.frame; });
  return script;
}

void ApplyKeyScript(const KeyScript& script, int frame) {
  // The web build's standard library has no range algorithms yet.
  const auto first = std::lower_bound(script.events.begin(), script.events.end(), frame,
                                      [](const ScriptedKey& event, int f) { return event.frame < f; });
  // With events at frames 0, 5, 5 and 9, frame 5 starts at the second and applies two; frame 6
  // starts at the last and applies none.
  for (auto event = first; event != script.events.end() && event->frame == frame; ++event) {
    SetKeyState(event->code, event->down);
  }
}

}  // namespace platform
