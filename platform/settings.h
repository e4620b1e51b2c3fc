// The platform's program-wide settings, in one record with one reset.
#pragma once

#include <string>

#include "platform/platform.h"

namespace platform {

// A setting holds from the call that makes it until EndLibrary, which puts
// every one back to its default. The game makes several before StartLibrary
// (title, icon, window mode, image filter, headless), so StartLibrary keeps
// them all; a later start begins from the defaults and whatever was set
// since EndLibrary. Nothing here names the game: what is its own (title,
// name, font, data paths) it gives through SetWindowTitle and SetGameSettings.
struct Settings {
  std::string windowTitle;
  std::string messageName;
  std::string fontFace;
  std::string fontFallback;
  std::string glyphAtlasPath;
  std::string fontPackage;
  std::string iconPath;  // none
  bool fullscreen = false;
  bool headless = false;
  int imageFilter = FilterNearest;
  Color colorKey = 0xFF00FF;
  int textSize = 16;
  int blendMode = BlendNone;
  int blendParam = 255;
};

inline Settings settings;

inline void ResetSettings() { settings = Settings{}; }

}  // namespace platform
