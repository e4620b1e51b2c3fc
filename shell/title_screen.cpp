/*
 * Draws the title and moves on to the setup screen when Enter is newly pressed.
 */
#include "platform/platform.h"
#include "present/asset_handles.h"
#include "shell/keys.h"
#include "shell/screens.h"

Screen StepTitle() {
  DrawImage(0, 0, screenImages[TitleImageIndex], 0);
  return EnterPressed() ? Screen::Setup : Screen::Title;
}

bool TitleQuits() { return keyFrames[KeyEscape] == 1; }
