// ReadKeyboard's key state, set by the window's key events or a key script.
#include "platform/key_state.h"

#include <array>
#include <cstring>

#include "platform/backend.h"
#include "platform/headless.h"

namespace platform {
namespace {

constexpr int KeyCount = 256;

std::array<unsigned char, KeyCount> keysDown{};

}  // namespace

void SetKeyState(int code, bool down) {
  if (code < 0 || code >= KeyCount) return;
  keysDown[static_cast<std::size_t>(code)] = down ? 1 : 0;
}

void ReleaseAllKeys() { keysDown.fill(0); }

}  // namespace platform

int ReadKeyboard(unsigned char buffer[256]) {
  if (buffer == nullptr) return -1;
  platform::HandleWindowEvents();
  std::memcpy(buffer, platform::keysDown.data(), platform::keysDown.size());
  return 0;
}

void SetHeadlessKey(int code, bool down) { platform::SetKeyState(code, down); }
