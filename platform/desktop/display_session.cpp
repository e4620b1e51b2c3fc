// The display session of a Linux desktop: X11 or Wayland, named in the environment.
#include "platform/desktop/display_session.h"

#include <cstdlib>
#include <stdexcept>

namespace platform {
namespace {

// The variable's value when it names something: an empty one names nothing.
const char* Named(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != '\0' ? value : nullptr;
}

bool HasDisplayVariable() {
  return Named("DISPLAY") != nullptr || Named("WAYLAND_DISPLAY") != nullptr || Named("SDL_VIDEODRIVER") != nullptr;
}

}  // namespace

void PrepareDisplaySession() {
  if (!HasDisplayVariable()) {
    throw std::runtime_error("no display: neither DISPLAY nor WAYLAND_DISPLAY names one");
  }
  // SDL asks the session bus to keep the screen saver off. Without a bus in
  // the environment libdbus forks a dbus-launch to start one, a bus that
  // would outlive the game, and the fork alone costs the start a copy-on-write
  // fault on every page written so far. SDL keeps the screen saver off
  // through X11 all the same. A bus the session names is used as ever.
  setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
}

bool OnlyX() { return Named("SDL_VIDEODRIVER") == nullptr && Named("WAYLAND_DISPLAY") == nullptr; }

std::string UnreachableDisplay() {
  if (Named("SDL_VIDEODRIVER") != nullptr) return {};
  std::string names;
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* name = Named(variable);
    if (name == nullptr) continue;
    if (!names.empty()) names += " nor ";
    names += "the display \"" + std::string(name) + "\" (" + variable + ")";
  }
  return names.empty() ? names : "cannot reach " + names;
}

}  // namespace platform
