// ReadKeyboard's key state, set by the window's key events or a key script.
#include "platform/key_state.h"

#include <array>
#include <span>

#include "platform/backend.h"
#include "platform/headless.h"

namespace platform {
namespace {

constexpr int KeyCount = 256;

std::array<unsigned char, KeyCount> keysDown{};
// Keys that went down since the last read: a press released before the next
// read (a tap shorter than a frame) still shows in that read.
std::array<unsigned char, KeyCount> pressedSinceRead{};

}  // namespace

void SetKeyState(int code, bool down) {
  if (code < 0 || code >= KeyCount) return;
  keysDown[static_cast<std::size_t>(code)] = down ? 1 : 0;
  if (down) pressedSinceRead[static_cast<std::size_t>(code)] = 1;
}

void ReleaseAllKeys() {
  keysDown.fill(0);
  pressedSinceRead.fill(0);
}

}  // namespace platform

int ReadKeyboard(unsigned char buffer[256]) {
  if (buffer == nullptr) return -1;
  platform::HandleWindowEvents();
  for (std::size_t i = 0; i < platform::keysDown.size(); ++i) {
    buffer[i] = static_cast<unsigned char>(platform::keysDown[i] | platform::pressedSinceRead[i]);
  }
  platform::pressedSinceRead.fill(0);
  platform::AddControllerKeys(std::span<unsigned char, 256>(buffer, 256));
  return 0;
}

void SetHeadlessKey(int code, bool down) { platform::SetKeyState(code, down); }
