// The chase's marks of how it is watched: "一時停止" while paused and the
// speed ("×2", "×4", "×8") above ×1, small in the top right corner.
#pragma once

#include "shell/game_state.h"

void DrawWatchMarks(const Watching& how);
