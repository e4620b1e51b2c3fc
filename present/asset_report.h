// What the player is told at start-up when some of the game's pictures and
// sounds did not load: the game goes on without them, but not in silence.
#pragma once

#include <cstdio>

// Catalogue entries whose handle LoadAssets left at -1.
int FailedAssetCount();

// One summary line (the data folder used, or every folder looked in when
// none holds a game file), then one line per failed file with the reason:
// missing, unreadable, or refused by the decoder. Each line starts with
// `program` and ": ". Writes nothing when every file loaded.
void ReportFailedAssets(std::FILE* out, const char* program);
