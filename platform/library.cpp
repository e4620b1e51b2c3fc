// Start and end of the platform, the settings made around them, and the
// frame gate's message pump.
#include <exception>
#include <string>

#include "platform/backend.h"
#include "platform/canvas.h"
#include "platform/clock.h"
#include "platform/font.h"
#include "platform/frame.h"
#include "platform/headless.h"
#include "platform/key_state.h"
#include "platform/mixer.h"
#include "platform/settings.h"
#include "platform/sprites.h"

namespace platform {
namespace {

std::string lastError;
bool started = false;
bool ending = false;

}  // namespace
}  // namespace platform

void UseHeadless() { platform::settings.headless = true; }

bool IsHeadless() { return platform::settings.headless; }

int SetWindowTitle(const char* text) {
  if (text == nullptr) return -1;
  platform::settings.windowTitle = text;
  platform::SetWindowCaption(text);
  return 0;
}

// No log file is ever written.
int SetLogOutput(int /*flag*/) { return 0; }

int ChangeWindowMode(int flag) {
  if (flag != 0 && flag != 1) return -1;
  platform::SetFullscreenMode(flag == 0);
  return 0;
}

int SetWindowIcon(const char* path) {
  if (path == nullptr) return -1;
  platform::settings.iconPath = path;
  return 0;
}

int SetGameSettings(const GameSettings& game) {
  const auto text = [](const char* field) { return std::string(field != nullptr ? field : ""); };
  platform::settings.messageName = text(game.messageName);
  const bool sameFont = platform::settings.fontFace == text(game.fontFace) &&
                        platform::settings.fontFallback == text(game.fontFallback) &&
                        platform::settings.glyphAtlasPath == text(game.glyphAtlas);
  platform::settings.fontFace = text(game.fontFace);
  platform::settings.fontFallback = text(game.fontFallback);
  platform::settings.glyphAtlasPath = text(game.glyphAtlas);
  platform::settings.fontPackage = text(game.fontPackage);
  // A text size set before may have looked for the font already.
  if (!sameFont) platform::CloseFont();
  return 0;
}

int SetDrawTarget(int target) { return target == BackBuffer ? 0 : -1; }

const char* PlatformError() { return platform::lastError.c_str(); }

int StartLibrary() {
  using namespace platform;
  if (started) return 0;
  lastError.clear();
  ending = false;
  UseVirtualClock(settings.headless);
  ResetCanvas();
  ResetPresented();
  ReleaseAllKeys();
  ClearSoundEvents();
  if (!settings.headless) {
    try {
      OpenWindow(settings.windowTitle.c_str());
    } catch (const std::exception& error) {
      lastError = error.what();
      // Nothing to run in: the frame gate ends the program.
      ending = true;
      return -1;
    }
  }
  SeedRandom(static_cast<std::uint32_t>(NowMs()));
  started = true;
  return 0;
}

// The title's first frame needs neither the font nor the sound device: their
// start (fontconfig's first look-up, ALSA's search for cards) would only
// compete with it for the processors.
void platform::StartAfterFirstFrame() {
  if (!started) return;
  BeginFontLookup();
  if (!settings.headless) OpenAudioOutput();
}

int EndLibrary() {
  using namespace platform;
  CloseAudioOutput();
  DropPreloads();
  StopAllDecodes();
  ReleaseClips();
  ReleaseSprites();
  CloseFont();
  CloseControllers();
  CloseWindow();
  ReleaseAllKeys();
  ResetSettings();
  started = false;
  return 0;
}

int PumpMessages() {
  using namespace platform;
  // Controller support starts after the first frame has shown: its start
  // took from 2 to 80 ms here, time the title would wait for.
  if (started && !settings.headless && PresentedFrames() > 0) OpenControllers();
  HandleWindowEvents();
  if (!started || WindowClosed()) ending = true;
  return ending ? 1 : 0;
}

void RequestQuit() { platform::ending = true; }
