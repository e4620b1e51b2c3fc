// Handles of every picture and sound, written once by LoadAssets; -1 = none.
#pragma once

#include <iterator>

#include "present/asset_files.h"
#include "sim/capture.h"

constexpr int ScreenImageCount = static_cast<int>(std::size(ScreenImageFiles));
constexpr int CueSoundCount = static_cast<int>(std::size(CueSoundFiles));
static_assert(std::size(CrashSoundFiles) == CrashSoundCount, "one crash sound file for each the capture can pick");

extern int thiefImage;
extern int caughtThiefImage;
extern int officerImage;
extern int screenImages[ScreenImageCount];  // 3, 2, 1, GO, title
extern int musicSound;
extern int crashSounds[CrashSoundCount];
extern int cueSounds[CueSoundCount];  // countdown beep, GO beep, click

constexpr int TitleImageIndex = 4;
constexpr int ClickSoundIndex = 2;
