// Handles of every picture and sound, written once by LoadAssets; -1 = none.
#pragma once

#include "sim/capture.h"

constexpr int ScreenImageCount = 5;
constexpr int CueSoundCount = 3;

extern int thiefImage;
extern int caughtThiefImage;
extern int officerImage;
extern int screenImages[ScreenImageCount];  // 3, 2, 1, GO, title
extern int musicSound;
extern int crashSounds[CrashSoundCount];
extern int cueSounds[CueSoundCount];        // countdown beep, GO beep, click

constexpr int TitleImageIndex = 4;
constexpr int ClickSoundIndex = 2;
