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

}  // namespace

void PreloadAssets() {
  for (const AssetFile& file : assetFiles) {
    const std::string path = DataFilePath(file.path);
    if (file.kind == AssetKind::Image) {
      PreloadImageFile(path.c_str());
    } else {
      PreloadSoundFile(path.c_str());
    }
  }
}

std::string assetFailures[AssetCount];

void LoadAssets() {
  for (int i = 0; i < AssetCount; ++i) {
    *assetCatalogue[i].handle = LoadEntry(assetCatalogue[i].file);
    assetFailures[i] = LastLoadFailure();
  }
  SetTextSize(TextSize);
  SetTextType(TextAntialiased);
}
