/*
 * Defines the shared handles, all at -1 until the loads write them.
 */
#include "present/asset_handles.h"

int thiefImage = -1;
int caughtThiefImage = -1;
int officerImage = -1;
int screenImages[ScreenImageCount] = {-1, -1, -1, -1, -1};
int musicSound = -1;
int crashSounds[CrashSoundCount] = {-1, -1, -1, -1};
int cueSounds[CueSoundCount] = {-1, -1, -1};
