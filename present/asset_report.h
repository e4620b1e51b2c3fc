// What the player is told at start-up when some of the game's pictures and
// sounds did not load: the game goes on without them, but not in silence.
#pragma once

#include <cstdio>
#include <string>

// Catalogue entries whose handle LoadAssets left at -1.
int FailedAssetCount();

// Whether the game goes on without the files (the game itself) or needs
// them all (the lab's pictures).
enum class WithoutFiles { GameGoesOn, NothingMade };

// One summary line (the data folder used, or every folder looked in when
// none holds a game file), then one line per failed file with the reason
// its loader gave. Each line starts with `program` and ": ". Writes nothing
// when every file loaded.
void ReportFailedAssets(std::FILE* out, const char* program, WithoutFiles without);

// The summary line alone, without the program's name (for a player who may
// see no terminal); empty when every file loaded.
std::string FailedAssetSummary(WithoutFiles without);
