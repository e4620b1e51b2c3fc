#include "shell/game_state.h"

Screen screen = Screen::Title;
std::int32_t cursorRow = 0;
std::int32_t bannerAlpha = 0;
std::int32_t blackoutAlpha = 0;
