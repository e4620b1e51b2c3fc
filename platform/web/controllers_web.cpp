// Game controllers through the browser's Gamepad API, as the page hands them
// over, read once a frame with the keyboard. Only pads in the browser's
// standard layout are read: their buttons and axes are numbered alike, as
// SDL's game controllers are.
#include <emscripten.h>

#include "platform/backend.h"
#include "platform/controller_keys.h"

// One bit per standard button held on any pad (0 A, 1 B, 3 Y, 5 right
// shoulder, 8 Back, 9 Start, 12 to 15 the D-pad), then the left stick pushed
// half-way to the left, right, up and down.
// clang-format off
EM_JS(int, murvello_gamepad_bits, (), {
  const StickBit = 17;
  const Threshold = 0.5;
  let bits = 0;
  for (const pad of Module.murvelloGamepads()) {
    if (!pad || pad.mapping !== 'standard') continue;
    pad.buttons.forEach((button, i) => { if (button.pressed && i < StickBit) bits |= 1 << i; });
    const [x = 0, y = 0] = pad.axes;
    if (x <= -Threshold) bits |= 1 << StickBit;
    if (x >= Threshold) bits |= 1 << (StickBit + 1);
    if (y <= -Threshold) bits |= 1 << (StickBit + 2);
    if (y >= Threshold) bits |= 1 << (StickBit + 3);
  }
  return bits;
});
// clang-format on

namespace platform {
namespace {

struct BitKey {
  int bit;
  unsigned char code;
};

constexpr BitKey BitKeys[] = {
    {0, ControllerEnter}, {9, ControllerEnter},  {1, ControllerEscape}, {8, ControllerEscape}, {12, ControllerUp},
    {13, ControllerDown}, {14, ControllerLeft},  {15, ControllerRight}, {3, ControllerPause},  {5, ControllerSpeed},
    {17, ControllerLeft}, {18, ControllerRight}, {19, ControllerUp},    {20, ControllerDown},
};

}  // namespace

// The browser offers its pads without being opened.
void OpenControllers() {}
void CloseControllers() {}

void AddControllerKeys(std::span<unsigned char, 256> keys) {
  const int bits = murvello_gamepad_bits();
  for (const BitKey& key : BitKeys) {
    if ((bits >> key.bit) & 1) keys[key.code] = 1;
  }
}

}  // namespace platform
