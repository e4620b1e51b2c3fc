// The asset catalogue: every picture and sound of the game, and the one call
// that loads them all and sets the text style.
#pragma once

enum class AssetKind { Image, Sound };

struct AssetEntry {
  const char* path;  // relative to the working directory
  AssetKind kind;
  int* handle;
};

constexpr int AssetCount = 16;

// In loading order: the agents' sprites, the screen pictures, the music, the
// crash sounds, the cue sounds. The only place that names the asset files.
extern const AssetEntry assetCatalogue[AssetCount];

// Call once, after StartLibrary and SetColorKey: loads every entry into its
// handle (-1 where a file fails), then sets the text size and type.
void LoadAssets();
