#include "present/assets.h"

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
  const char* path = DataFilePath(file.path);
  return file.kind == AssetKind::Image ? LoadImageFile(path, ImageOrdinary)
                                       : LoadSoundFile(path, SoundVoices, SoundUnused);
}

}  // namespace

void PreloadAssets() {
  for (const AssetFile& file : assetFiles) {
    const char* path = DataFilePath(file.path);
    if (file.kind == AssetKind::Image) {
      PreloadImageFile(path);
    } else {
      PreloadSoundFile(path);
    }
  }
}

void LoadAssets() {
  for (const AssetEntry& entry : assetCatalogue) *entry.handle = LoadEntry(entry.file);
  SetTextSize(TextSize);
  SetTextType(TextAntialiased);
}
