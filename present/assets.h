// The asset catalogue: every picture and sound of the game with the handle it
// loads into, and the one call that loads them all and sets the text style.
#pragma once

#include <string>

#include "present/asset_files.h"

struct AssetEntry {
  AssetFile file;
  int* handle;
};

// In loading order, the order of assetFiles.
extern const AssetEntry assetCatalogue[AssetCount];

// Call once, after StartLibrary and SetColorKey: loads every entry into its
// handle (-1 where a file fails, with the reason in assetFailures), then
// sets the text size and type. In two halves where the title should show
// first: the title's picture, then the other pictures, the sounds and the
// text style, which nothing needs before the setup screen (the pictures
// before a chase). The title's picture decodes on the game's thread once the
// window is open: decoded beside SDL's start, it slowed that start by more
// than it took.
void LoadAssets();
void LoadTitleImage();
void LoadRestAndTextStyle();

// Why each entry did not load, by catalogue index; empty for one that did.
extern std::string assetFailures[AssetCount];
