// PresentFrame and the headless read-back of what it showed.
#include "platform/frame.h"

#include <utility>

#include "platform/backend.h"
#include "platform/canvas.h"
#include "platform/headless.h"
#include "platform/png.h"

namespace platform {
namespace {

Frame presented{};
// Whether presented has held a frame since it was last all zero, as it is
// from the program's start: a window's start need not touch its 1.2 MB.
bool presentedHeld = false;
int presentedFrames = 0;
std::function<void()> frameHook;

}  // namespace

void ResetPresented() {
  if (presentedHeld) presented.fill(0);
  presentedHeld = false;
  presentedFrames = 0;
}

}  // namespace platform

int PresentFrame() {
  // Only a headless run reads the frame back: a window shows the back buffer
  // itself, which keeps these pixels until the next ClearTarget.
  if (IsHeadless()) {
    platform::presented = platform::BackPixels();
    platform::presentedHeld = true;
  }
  ++platform::presentedFrames;
  platform::ShowInWindow(platform::BackPixels());
  if (platform::presentedFrames == 1) platform::StartAfterFirstFrame();
  if (IsHeadless() && platform::frameHook) platform::frameHook();
  return 0;
}

void OnHeadlessFrame(std::function<void()> hook) { platform::frameHook = std::move(hook); }

std::span<const Color> PresentedFrame() { return platform::presented; }

Color ReadPixel(int x, int y) {
  if (x < 0 || y < 0 || x >= ScreenWidth || y >= ScreenHeight) return 0;
  return platform::presented[static_cast<std::size_t>(y) * ScreenWidth + x];
}

bool SavePresentedFrame(const char* path) {
  return platform::SavePng(path, platform::presented, ScreenWidth, ScreenHeight);
}

int PresentedFrames() { return platform::presentedFrames; }
