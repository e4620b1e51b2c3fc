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

// Call before StartLibrary: every file starts decoding while the window
// opens. LoadAssets gives the same handles with or without it.
void PreloadAssets();

// Call once, after StartLibrary and SetColorKey: loads every entry into its
// handle (-1 where a file fails, with the reason in assetFailures), then
// sets the text size and type.
void LoadAssets();

// Why each entry did not load, by catalogue index; empty for one that did.
extern std::string assetFailures[AssetCount];
