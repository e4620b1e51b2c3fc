/*
 * Loads the catalogue in one pass per kind, writing each result through the entry's handle pointer
 * and its failure text under the same index. Preloading builds its paths with the same
 * DataFilePath as the loads, so both look in the same folder.
 */
#include "present/assets.h"

#include <string>

#include "platform/platform.h"
#include "present/asset_handles.h"
#include "present/data_folder.h"

namespace {

constexpr int ImageOrdinary = 0;
constexpr int SoundVoices = 3;
constexpr int SoundUnused = -1;

// Every load passes through here: the one point that decides where the
// "data/..." paths are looked for.
int LoadEntry(const AssetFile& file) {
  const std::string path = DataFilePath(file.path);
  return file.kind == AssetKind::Image ? LoadImageFile(path.c_str(), ImageOrdinary)
                                       : LoadSoundFile(path.c_str(), SoundVoices, SoundUnused);
}

void LoadEntries(AssetKind kind) {
  for (int i = 0; i < AssetCount; ++i) {
    // Entries of the other kind keep their handle and reason, so the two passes do not disturb
    // each other.
    if (assetCatalogue[i].file.kind != kind) continue;
    *assetCatalogue[i].handle = LoadEntry(assetCatalogue[i].file);
    // Read right after the load, before the next one can replace it.
    assetFailures[i] = LastLoadFailure();
  }
}

}  // namespace

std::string assetFailures[AssetCount];

void PreloadImages() {
  for (const AssetFile& file : assetFiles) {
    if (file.kind == AssetKind::Image) PreloadImageFile(DataFilePath(file.path).c_str());
  }
}

void LoadImages() { LoadEntries(AssetKind::Image); }

void LoadSoundsAndTextStyle() {
  LoadEntries(AssetKind::Sound);
  SetTextSize(TextSize);
  SetTextType(TextAntialiased);
}

void LoadAssets() {
  LoadImages();
  LoadSoundsAndTextStyle();
}
