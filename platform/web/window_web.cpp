// The game's window in the browser: the page's canvas. Keys arrive from the
// page's event handlers between frames, the touch controls' among them; the
// game waits here while the page is hidden or has lost the focus, as it
// waits for an inactive window.
#include <emscripten.h>

#include <array>

#include "platform/backend.h"
#include "platform/key_state.h"
#include "platform/mixer.h"
#include "platform/web/page.h"

namespace platform {
namespace {

constexpr int InactiveWaitMs = 100;

std::array<std::uint32_t, ScreenWidth * ScreenHeight> canvasPixels{};

}  // namespace

void OpenWindow(const char* title) { SetPageTitle(title); }

void CloseWindow() {}

void SetWindowCaption(const char* title) { SetPageTitle(title); }

void SetFullscreenMode(bool on) { RequestPageFullscreen(on); }

// The game waits here while the page is inactive, and its sound waits with it.
void HandleWindowEvents() {
  if (PageIsActive()) return;
  PauseMix(true);
  while (!PageIsActive()) emscripten_sleep(InactiveWaitMs);
  PauseMix(false);
}

// Closing the page ends everything at once; the loop never sees it.
bool WindowClosed() { return false; }

void ShowInWindow(const Frame& frame) {
  for (std::size_t i = 0; i < frame.size(); ++i) {
    const Color c = frame[i];
    // Canvas pixels are bytes R, G, B, A: little-endian 0xAABBGGRR.
    canvasPixels[i] = 0xFF000000U | ((c & 0xFFU) << 16) | (c & 0xFF00U) | ((c >> 16) & 0xFFU);
  }
  PutCanvasPixels(canvasPixels.data());
}

}  // namespace platform

// Called by the page's key handlers.
extern "C" EMSCRIPTEN_KEEPALIVE void murvello_key(int code, int down) { platform::SetKeyState(code, down != 0); }

extern "C" EMSCRIPTEN_KEEPALIVE void murvello_release_keys() { platform::ReleaseAllKeys(); }

// A page shows its failures on the canvas, not in a box.
void ShowProblems(const char* /*text*/) {}
