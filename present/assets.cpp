#include "present/assets.h"

#include <string>

#include "platform/platform.h"
#include "present/asset_handles.h"
#include "present/data_folder.h"

namespace {

constexpr int ImageOrdinary = 0;
constexpr int SoundVoices = 3;
constexpr int SoundUnused = -1;
constexpr int TextSize = 40;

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

const AssetEntry assetCatalogue[AssetCount] = {
    {ThiefImageFile, &thiefImage},           {CaughtThiefImageFile, &caughtThiefImage},
    {OfficerImageFile, &officerImage},       {ScreenImageFiles[0], &screenImages[0]},
    {ScreenImageFiles[1], &screenImages[1]}, {ScreenImageFiles[2], &screenImages[2]},
    {ScreenImageFiles[3], &screenImages[3]}, {ScreenImageFiles[4], &screenImages[4]},
    {MusicSoundFile, &musicSound},           {CrashSoundFiles[0], &crashSounds[0]},
    {CrashSoundFiles[1], &crashSounds[1]},   {CrashSoundFiles[2], &crashSounds[2]},
    {CrashSoundFiles[3], &crashSounds[3]},   {CueSoundFiles[0], &cueSounds[0]},
    {CueSoundFiles[1], &cueSounds[1]},       {CueSoundFiles[2], &cueSounds[2]},
};

std::string assetFailures[AssetCount];

void LoadAssets() {
  for (int i = 0; i < AssetCount; ++i) {
    *assetCatalogue[i].handle = LoadEntry(assetCatalogue[i].file);
    assetFailures[i] = LastLoadFailure();
  }
  SetTextSize(TextSize);
  SetTextType(TextAntialiased);
}
