// Program-wide state shared by the screens.
#pragma once

#include <cstdint>

enum class Screen { Title, Setup, Chase };

extern Screen screen;
extern std::int32_t cursorRow;
extern std::int32_t chaseFrame;
extern std::int32_t allCaughtFrame;
extern std::int32_t bannerAlpha;
extern std::int32_t blackoutAlpha;
